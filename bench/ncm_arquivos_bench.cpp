// The NCM tables text file import of the NCM register window on an
// application database built by its schema builder, with a generated file of
// 15,000 lines (10 sections, 100 chapters, 500 positions, 1,000 and 1,200
// sub-positions, 2,190 items, 10,000 sub-items):
// - the import as the window runs it ("Importa", questions answered, the
//   worker reading, checking, emptying, inserting and setting the
//   generators);
// - paired with it run after run, a yardstick that shares no code with the
//   product: the same file cut at its "|" by hand in plain C++, each field
//   converted once into its column's type, the same emptying, the rows bound
//   onto one INSERT per table prepared through the engine's API on a
//   connection of its own, the generators set to each table's greatest key,
//   one transaction. It leaves out the window's questions and progress.
// The two run in interleaved pairs. Goal: the import's time within twice the
// yardstick's (half its speed), on the median of the pairs.
#include "AplicacaoBench.h"
#include "common/ComandoCru.h"
#include "registers/TFrCadNcm.h"
#include "text/Cp1252.h"
#include "common/Encerramento.h"
#include "common/Pares.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Base : AplicacaoBench {
    QString arquivo;
    QByteArray conteudo;
    std::unique_ptr<TFrCadNcm> janela;
    Base() {
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        dmarquivosapl = &dm;
        // Every level's parent key cycles over the level above.
        QStringList linhas;
        const auto nivel = [&linhas](const char* codigo, int n, int pais, int digitos) {
            for (int i = 1; i <= n; ++i)
                linhas << QString::fromLatin1(codigo) + QStringLiteral("|%1|%2|%3|Descrição do registro %1 do nível")
                                                              .arg(i)
                                                              .arg(1 + i % pais)
                                                              .arg(QString::number(i).rightJustified(digitos, '0'));
        };
        for (int i = 1; i <= 10; ++i)
            linhas << QStringLiteral("00001|%1|S%1|SEÇÃO %1|%2|%3").arg(i).arg(i * 9 - 8).arg(i * 9);
        nivel("00002", 100, 10, 2);
        nivel("00003", 500, 100, 4);
        nivel("00004", 1000, 500, 5);
        nivel("00005", 1200, 1000, 6);
        nivel("00006", 2190, 1200, 7);
        nivel("00007", 10000, 2190, 8);
        for (const QString& l : linhas) conteudo += text::Cp1252::encode(l) + "\r\n";
        arquivo = QDir(dir.path()).filePath(QStringLiteral("NOVO_NCM_TABELAS_COMPLETO.TXT"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        f.close();
        janela = std::make_unique<TFrCadNcm>();
    }
    int Subitens() {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM AA0125NCM_SUBITENS"));
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

Base& base() {
    return bench::Unico<Base>();
}

const char* const kTabelas[] = {"AA0120NCM_SECOES",     "AA0121NCM_CAPITULOS",  "AA0122NCM_POSICOES",
                                "AA0123NCM_SUBPOSIC_5", "AA0123NCM_SUBPOSIC_6", "AA0124NCM_ITENS",
                                "AA0125NCM_SUBITENS"};
const char* const kPais[] = {"COD_SECAO", "COD_CAPITULO", "COD_POSICAO", "COD_SUBPOSIC_5", "COD_SUBPOSIC_6", "COD_ITEM"};

int64_t Inteiro(std::string_view v) {
    int64_t x = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), x);
    if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size())
        throw std::runtime_error("não é inteiro: " + std::string(v));
    return x;
}

// One run of the yardstick; gives the lines written.
int Trena(const std::string& banco, const QString& arquivo) {
    std::ifstream f(arquivo.toStdString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    bench::ConexaoCrua c(banco, "SYSDBA", "masterkey");
    int n = 0;
    {
        for (const char* t : kTabelas) bench::ComandoCru(c.att(), c.tra(), std::string("DELETE FROM ") + t).Executa();
        std::vector<std::unique_ptr<bench::ComandoCru>> cmds;
        cmds.push_back(std::make_unique<bench::ComandoCru>(
            c.att(), c.tra(),
            "INSERT INTO AA0120NCM_SECOES (CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM) VALUES (?, ?, ?, ?, ?)"));
        for (int i = 1; i < 7; ++i)
            cmds.push_back(std::make_unique<bench::ComandoCru>(
                c.att(), c.tra(),
                std::string("INSERT INTO ") + kTabelas[i] + " (CODIGO, " + kPais[i - 1] +
                    ", COD_NCM, DESCRICAO) VALUES (?, ?, ?, ?)"));
        std::vector<std::string_view> campos;
        std::string_view resto(bytes);
        while (!resto.empty()) {
            const size_t fim = resto.find('\n');
            std::string_view l = resto.substr(0, fim);
            resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
            if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
            if (l.empty()) continue;
            campos.clear();
            for (size_t i = 0;;) {
                const size_t p = l.find('|', i);
                campos.push_back(l.substr(i, p == std::string_view::npos ? std::string_view::npos : p - i));
                if (p == std::string_view::npos) break;
                i = p + 1;
            }
            const int64_t tipo = Inteiro(campos.at(0)) - 1;
            if (tipo < 0 || tipo > 6) throw std::runtime_error("registro desconhecido");
            bench::ComandoCru& cmd = *cmds[size_t(tipo)];
            if (tipo == 0) {
                if (campos.size() != 6) throw std::runtime_error("seção sem seus campos");
                cmd.Inteiro(0, Inteiro(campos[1]));
                cmd.Texto(1, campos[2]);
                cmd.Texto(2, campos[3]);
                cmd.Inteiro(3, Inteiro(campos[4]));
                cmd.Inteiro(4, Inteiro(campos[5]));
            } else {
                if (campos.size() != 5) throw std::runtime_error("nível sem seus campos");
                cmd.Inteiro(0, Inteiro(campos[1]));
                cmd.Inteiro(1, Inteiro(campos[2]));
                cmd.Texto(2, campos[3]);
                cmd.Texto(3, campos[4]);
            }
            cmd.Executa();
            ++n;
        }
        for (const char* t : kTabelas) {
            const int64_t maior =
                bench::ComandoCru(c.att(), c.tra(), std::string("SELECT COALESCE(MAX(CODIGO), 0) FROM ") + t).ExecutaInteiro();
            bench::ComandoCru(c.att(), c.tra(), std::string("SET GENERATOR GEN_") + t + " TO " + std::to_string(maior))
                .Executa();
        }
    }
    c.Confirma();
    return n;
}

// The window's import against the yardstick in interleaved pairs; each
// side empties the tables itself, as the import does.
const bool kPares = bench::RegistraPares({
    .meta = "ImportaPelaJanelaETrena",
    .produto = {"ImportaPelaJanela",
                [] {
                    base().dialogos.clear();
                    base().dialogos.answerYes().answerYes().answerOpenFile(base().arquivo).answerYes();
                },
                [] { base().janela->Button13Click(); },
                [] {
                    if (base().Subitens() != 10000) throw std::runtime_error("the sub-items did not all come in");
                }},
    .piso = {"Trena", nullptr,
             [] {
                 if (Trena(base().db.params().databaseName.toStdString(), base().arquivo) != 15000)
                     throw std::runtime_error("the yardstick stopped short");
             },
             [] {
                 if (base().Subitens() != 10000) throw std::runtime_error("the yardstick did not write every line");
             }},
    .objetivo = 2,
    .relogio = bench::Relogio::Parede,
});

}  // namespace
