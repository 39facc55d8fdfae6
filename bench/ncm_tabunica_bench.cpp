// "Importa CSV" of the unified NCM table page on an application database
// built by its schema builder, with a generated file of a header and 12,000
// codes (eight digits) with their descriptions:
// - the import as the window runs it (file read and checked whole, each code
//   looked up, the rows inserted in one transaction);
// - paired with it run after run, a yardstick that shares no code with the
//   product: the same file read and split by hand in plain C++, the codes
//   checked for repeats in memory, each code looked up and each row written
//   through statements prepared once through the engine's API, on a
//   connection of its own, one transaction.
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

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

struct Base : AplicacaoBench {
    QString arquivo;
    QByteArray conteudo;
    std::unique_ptr<TFrCadNcm> janela;
    Base() {
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        dmarquivosapl = &dm;
        conteudo = "CODIGO|DESCRICAO\r\n";
        for (int i = 0; i < 12000; ++i)
            conteudo += text::Cp1252::encode(QString::number(10000000 + i * 7) +
                                              QStringLiteral("|Descrição do código %1 da tabela").arg(i)) +
                        "\r\n";
        arquivo = QDir(dir.path()).filePath(QStringLiteral("Exporta_CAD_NCM_UNIFIC.csv"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        f.close();
        janela = std::make_unique<TFrCadNcm>();
    }
    void Esvazia() {
        db.ExecuteImmediate(QStringLiteral("DELETE FROM AA0129NCM_CADNCM"));
        db.DefaultTransaction().CommitRetaining();
    }
    int Linhas() {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM AA0129NCM_CADNCM"));
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

Base& base() {
    return bench::Unico<Base>();
}

// One run of the yardstick over the file; gives the rows written.
int Trena(const std::string& banco, const QString& arquivo) {
    std::ifstream f(arquivo.toStdString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    struct Linha {
        std::string_view codigo, descricao;
    };
    std::vector<Linha> linhas;
    std::unordered_set<std::string_view> vistos;
    std::string_view resto(bytes);
    resto.remove_prefix(std::min(resto.size(), resto.find('\n') + 1));  // the header
    while (!resto.empty()) {
        const size_t fim = resto.find('\n');
        std::string_view l = resto.substr(0, fim);
        resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (l.empty()) continue;
        const size_t barra = l.find('|');
        if (barra == std::string_view::npos) throw std::runtime_error("linha sem '|'");
        Linha x{l.substr(0, barra), l.substr(barra + 1)};
        if (!vistos.insert(x.codigo).second) throw std::runtime_error("código repetido");
        linhas.push_back(x);
    }
    bench::ConexaoCrua c(banco, "SYSDBA", "masterkey");
    int n = 0;
    {
        bench::ComandoCru existe(c.att(), c.tra(), "SELECT CODIGO FROM AA0129NCM_CADNCM WHERE CODIGO = ?");
        bench::ComandoCru insere(c.att(), c.tra(), "INSERT INTO AA0129NCM_CADNCM (CODIGO, DESCRICAO) VALUES (?, ?)");
        for (const Linha& x : linhas) {
            existe.Texto(0, x.codigo);
            if (existe.AchaLinha()) continue;
            insere.Texto(0, x.codigo);
            insere.Texto(1, x.descricao);
            insere.Executa();
            ++n;
        }
    }
    c.Confirma();
    return n;
}

// Each side into the emptied table (outside the clock).
const bool kPares = bench::RegistraPares({
    .meta = "ImportaPelaPaginaETrena",
    .produto = {"ImportaPelaPagina",
                [] {
                    base().Esvazia();
                    base().dialogos.clear();
                    base().dialogos.answerOpenFile(base().arquivo);
                },
                [] { base().janela->Button40Click(); },
                [] {
                    if (base().Linhas() != 12000) throw std::runtime_error("the codes did not all come in");
                }},
    .piso = {"Trena", [] { base().Esvazia(); },
             [] {
                 if (Trena(base().db.params().databaseName.toStdString(), base().arquivo) != 12000)
                     throw std::runtime_error("the yardstick stopped short");
             },
             [] {
                 if (base().Linhas() != 12000) throw std::runtime_error("the yardstick did not write every code");
             }},
    .objetivo = 2,
    .relogio = bench::Relogio::Parede,
});

}  // namespace
