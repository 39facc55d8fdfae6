// The MVA transfer file on an application database built by its schema
// builder, with a generated vigency of 10 groups, 100 subgroups and 2,000
// items, each with four subitems, three NCM rows and one CEST row (18,111
// lines):
// - the reading as "Obtem TXT" runs it (the worker reading and checking the
//   whole file, then every row with its key from the key procedure, the
//   generators set, one transaction);
// - run with it in interleaved pairs, a yardstick that shares no code with the
//   product: the same file cut at its "|" by hand in plain C++, each field
//   converted once into its column's type, every row with its key from the
//   table's key procedure and bound onto one INSERT per table, all prepared
//   through the engine's API on a connection of its own, the generators set
//   to each table's greatest key, one transaction (it leaves out the check
//   for vigencies the target already holds: the bench empties it first);
// - the writing of that vigency by "Passa TXT", in lines per second.
// Goal: the reading runs at no less than half the speed of the yardstick,
// its time within twice the yardstick's by the median of the pairs.
#include "AplicacaoBench.h"
#include "common/ComandoCru.h"
#include "common/IniAplicacao.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "registers/Dmodarquivoscomum.h"
#include "registers/TFrCadastrosApl2.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"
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

const char* const kTabelas[] = {"AA0140MVA_VIGENCIA", "AA0141MVA_GR",       "AA0142MVA_SUBGR",  "AA0143MVA_ITENS",
                                "AA0144MVA_SUBITENS", "AA0145MVA_IT_NCM",   "AA0146MVA_IT_CEST"};
constexpr int kLinhas = 1 + 10 + 100 + 2000 * 9;

struct Base : AplicacaoBench {
    QString arquivo;
    QByteArray conteudo;
    std::unique_ptr<ini::IniFile> ini;
    TdmarquivosComum comum;
    Base() {
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        dmarquivosapl = &dm;
        dmarquivosComum = &comum;
        ini = std::make_unique<ini::IniFile>(QDir(programa.path()).filePath(QStringLiteral("Brevanton2.cfg")));
        IniAplicacao = ini.get();
        QStringList linhas{QStringLiteral("0001|1|1|01/01/2020||TABELA GERADA")};
        int item = 0, subitem = 0, ncm = 0;
        for (int g = 1; g <= 10; ++g) {
            linhas << QStringLiteral("0002|%1|1|GRUPO %1|%1").arg(g);
            for (int s = 1; s <= 10; ++s) {
                const int sg = (g - 1) * 10 + s;
                linhas << QStringLiteral("0003|%1|%2|SUBGRUPO %1|%2.%3").arg(sg).arg(g).arg(s);
                for (int i = 1; i <= 20; ++i) {
                    ++item;
                    linhas << QStringLiteral("0004|%1|%2|ITEM %1 DE DESCRIÇÃO MAIS LONGA|%3.%4.%5|2201 2202 2203")
                                  .arg(item).arg(sg).arg(g).arg(s).arg(i);
                    for (const char* mva : {"40,5", "35,25", "30", "71,78"})
                        linhas << QStringLiteral("0005|%1|%2|Com Alíquota de x%|%3.%4.%5|%6")
                                      .arg(++subitem).arg(item).arg(g).arg(s).arg(i).arg(QLatin1String(mva));
                    for (int n = 0; n < 3; ++n) linhas << QStringLiteral("0006|%1|%2|2201.%3||").arg(++ncm).arg(item).arg(n);
                    linhas << QStringLiteral("0007|%1|%2|0300100|OBS|1").arg(item).arg(item);
                }
            }
        }
        for (const QString& l : linhas) conteudo += text::Cp1252::encode(l) + "\r\n";
        arquivo = QDir(dir.path()).filePath(QStringLiteral("ExportaCadMvaApl_2020.TXT"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        f.close();
    }
    void Esvazia() {
        for (int i = 6; i >= 0; --i) db.ExecuteImmediate(QStringLiteral("DELETE FROM ") + QLatin1String(kTabelas[i]));
        db.DefaultTransaction().CommitRetaining();
    }
    int Conta(const char* tabela) {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela));
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

Base& base() {
    return bench::Unico<Base>();
}

int64_t Inteiro(std::string_view v) {
    int64_t x = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), x);
    if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size())
        throw std::runtime_error("não é inteiro: " + std::string(v));
    return x;
}

// A number with a decimal comma in units of the given scale (-2: hundredths).
int64_t Escalado(std::string_view v, int escala) {
    const size_t virgula = v.find(',');
    const std::string_view inteira = v.substr(0, virgula);
    const std::string_view fracao = virgula == std::string_view::npos ? std::string_view() : v.substr(virgula + 1);
    if (int(fracao.size()) > -escala) throw std::runtime_error("casas demais: " + std::string(v));
    int64_t x = Inteiro(inteira);
    for (int i = 0; i < -escala; ++i) x = x * 10 + (size_t(i) < fracao.size() ? fracao[size_t(i)] - '0' : 0);
    return x;
}

// One run of the yardstick; gives the lines written.
int Trena(const std::string& banco, const QString& arquivo) {
    // Per record type, the columns from field 3 on.
    const char* const colunas[] = {"DATA_INICIO, DATA_FIM, DESCRICAO",   "CODVIGENCIA, DESCRICAO, ITEM_ANEXO1",
                                   "CODGRUPO, DESCRICAO, ITEM_ANEXO1",   "CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, NCM_ANEXO1",
                                   "CODITEM, DESCRICAO, ITEM_ANEXO1, MVA", "CODITEM, NCM, ITEM_ANEXO1, CONTROLE",
                                   "CODITEM, CEST, OBS, CONTROLE"};
    const int marcas[] = {3, 3, 3, 4, 4, 4, 4};
    const int pais[] = {-1, 0, 1, 2, 3, 3, 3};
    enum { Tx, Dt, Nm, In };
    const std::vector<int> tipos[] = {{Dt, Dt, Tx}, {Tx, Tx}, {Tx, Tx}, {Tx, Tx, Tx}, {Tx, Tx, Nm}, {Tx, Tx, In}, {Tx, Tx, In}};
    std::ifstream f(arquivo.toStdString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    bench::ConexaoCrua c(banco, "SYSDBA", "masterkey");
    int n = 0;
    {
        std::vector<std::unique_ptr<bench::ComandoCru>> insere, chave;
        for (int t = 0; t < 7; ++t) {
            std::string m = "?";
            for (int i = 0; i < marcas[t]; ++i) m += ", ?";
            insere.push_back(std::make_unique<bench::ComandoCru>(
                c.att(), c.tra(),
                std::string("INSERT INTO ") + kTabelas[t] + " (CODIGO, " + colunas[t] + ") VALUES (" + m + ")"));
            chave.push_back(std::make_unique<bench::ComandoCru>(c.att(), c.tra(),
                                                                std::string("EXECUTE PROCEDURE PROC_GEN_") + kTabelas[t]));
        }
        int64_t ultimo[4] = {};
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
            bench::ComandoCru& cmd = *insere[size_t(tipo)];
            const int64_t codigo = chave[size_t(tipo)]->ExecutaInteiro();
            unsigned k = 0;
            cmd.Inteiro(k++, codigo);
            if (pais[tipo] >= 0) cmd.Inteiro(k++, ultimo[pais[tipo]]);
            for (size_t j = 0; j < tipos[tipo].size(); ++j, ++k) {
                const std::string_view v = 3 + j < campos.size() ? campos[3 + j] : std::string_view();
                if (v.empty()) {
                    cmd.Nulo(k);
                    continue;
                }
                switch (tipos[tipo][j]) {
                    case Tx: cmd.Texto(k, v); break;
                    case Nm:
                        if (cmd.Flutuante(k)) {
                            std::string ponto(v);
                            for (char& ch : ponto)
                                if (ch == ',') ch = '.';
                            size_t usados = 0;
                            const double x = std::stod(ponto, &usados);
                            if (usados != ponto.size()) throw std::runtime_error("número inválido: " + ponto);
                            cmd.Duplo(k, x);
                        } else {
                            cmd.Inteiro(k, Escalado(v, cmd.Escala(k)));
                        }
                        break;
                    case In: cmd.Inteiro(k, Inteiro(v)); break;
                    case Dt: {
                        const size_t b1 = v.find('/'), b2 = v.find('/', b1 + 1);
                        if (b1 == std::string_view::npos || b2 == std::string_view::npos)
                            throw std::runtime_error("data inválida");
                        cmd.Data(k, int(Inteiro(v.substr(b2 + 1))), int(Inteiro(v.substr(b1 + 1, b2 - b1 - 1))),
                                 int(Inteiro(v.substr(0, b1))));
                        break;
                    }
                }
            }
            cmd.Executa();
            if (tipo < 4) ultimo[tipo] = codigo;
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

void ConfereSubitens() {
    if (base().Conta("AA0144MVA_SUBITENS") != 8000) throw std::runtime_error("the subitems did not all come in");
}

const bool kPares = bench::RegistraPares({
    .meta = "LeituraObtemTxtETrena",
    .produto = {"LeituraObtemTxt",
                [] {
                    Base& b = base();
                    b.Esvazia();
                    b.dialogos.clear();
                    b.dialogos.answerOpenFile(b.arquivo);
                },
                [] {
                    if (!base().comum.ImportaCadMvaApl(1)) throw std::runtime_error("the file was not read");
                },
                ConfereSubitens},
    .piso = {"Trena", [] { base().Esvazia(); },
             [] {
                 Base& b = base();
                 if (Trena(b.db.params().databaseName.toStdString(), b.arquivo) != kLinhas)
                     throw std::runtime_error("the yardstick did not write every line");
             },
             ConfereSubitens},
    .objetivo = 2,
    .pares = 7,
    .relogio = bench::Relogio::Parede,
});

// "Passa TXT" of the vigency read above.
void EscritaPassaTxt(benchmark::State& state) {
    Base& b = base();
    b.Esvazia();
    b.dialogos.clear();
    b.dialogos.answerOpenFile(b.arquivo);
    b.comum.ImportaCadMvaApl(1);
    TFrCadastrosApl2 w;
    w.MostraVigenciasMva(QString());
    const QString saida = QDir(b.dir.path()).filePath(QStringLiteral("saida.TXT"));
    for (auto _ : state) {
        b.dialogos.clear();
        b.dialogos.answerSaveFile(saida).answerNo();
        w.ExportaCadMvaApl(QStringLiteral("2020"));
    }
    state.counters["linhas/s"] = benchmark::Counter(double(kLinhas), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(EscritaPassaTxt)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
