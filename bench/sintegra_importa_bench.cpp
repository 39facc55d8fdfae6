// A generated SINTEGRA file of 100,000 lines (notes with their items, ECF
// days with their totals, product codes) read into the store of a new audit
// database: (a) by the import itself (record 10's checks, dispatch, layout
// split, joins, keys in blocks, bound INSERTs, one transaction); (b) paired
// with it run after run, a yardstick that shares no code with the product:
// the lines cut at the record layouts' positions by hand in plain C++, each
// field converted once into its column's type, record 10's CNPJ and year
// checked, its structure code read back, keys drawn in blocks of 1,000 from
// each table's generator, the note's key carried to its items and the
// reduction's to its totals, and the rows bound onto one INSERT per table
// prepared through the engine's API on a connection of its own, one
// transaction. It leaves out the search for earlier files of an overlapping
// period. The two run in interleaved pairs; the import should keep at least
// half the yardstick's pace, its time within twice the yardstick's on the
// median of the pairs. Last, the same file imported again (below).
#include "AuditoriaBench.h"
#include "common/ComandoCru.h"
#include "fb/Query.h"
#include "imports/sintegra/ImportacaoSintegra.h"
#include "../tests/common/LojaSintegraNoBanco.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kLinhas = 100000;

QString B(int n) { return QString(n, u' '); }
QString N(qint64 v, int w) { return QString::number(v).rightJustified(w, u'0'); }

const QString kCnpj = QStringLiteral("70220389000166");

QString Registro10(int dia) {
    return QStringLiteral("10") + kCnpj + QStringLiteral("019466846     ") + QStringLiteral("EMPRESA").leftJustified(35) +
           QStringLiteral("SAO JOSE").leftJustified(30) + QStringLiteral("PE") + QStringLiteral("8136211058") +
           QStringLiteral("20110101") + QStringLiteral("201112") + N(dia, 2) + QStringLiteral("331");
}

QStringList Linhas() {
    QStringList l{Registro10(31),
                  QStringLiteral("11") + QStringLiteral("RUA").leftJustified(34) + QStringLiteral("00001") + B(22) +
                      QStringLiteral("CENTRO").leftJustified(15) + QStringLiteral("55819220") +
                      QStringLiteral("CONTATO").leftJustified(28) + QStringLiteral("008136211058")};
    int i = 0;
    while (l.size() < kLinhas - 1) {
        const QString nota = N(i + 1, 6);
        l << QStringLiteral("50") + QStringLiteral("00034419039434") + QStringLiteral("0").leftJustified(14) +
                 QStringLiteral("20110315PE011  ") + nota + QStringLiteral("5102P") + N(26500, 13) + N(26500, 13) +
                 N(4770, 13) + N(0, 13) + N(0, 13) + N(1800, 4) + QStringLiteral("N");
        for (int k = 1; k <= 3; ++k)
            l << QStringLiteral("54") + QStringLiteral("00034419039434") + QStringLiteral("551  ") + nota +
                     QStringLiteral("5102000") + N(k, 3) + QStringLiteral("PROD").leftJustified(14) + N(1000, 11) +
                     N(8833, 12) + N(0, 12) + N(8833, 12) + N(0, 12) + N(0, 12) + N(1800, 4);
        const QString dia = QStringLiteral("2011") + N(1 + i % 12, 2) + N(1 + (i / 12) % 28, 2);
        const QString serie = (QStringLiteral("ECF") + N(i, 8)).leftJustified(20);
        l << QStringLiteral("60M") + dia + serie + QStringLiteral("0012D") + N(1, 6) + N(200, 6) + N(i, 6) +
                 QStringLiteral("000") + N(100000, 16) + N(500000, 16) + B(37);
        l << QStringLiteral("60A") + dia + serie + QStringLiteral("1700") + N(162, 12) + B(79);
        l << QStringLiteral("75") + QStringLiteral("2011010120111231") + (QStringLiteral("P") + N(i, 6)).leftJustified(14) +
                 QStringLiteral("12345678") + QStringLiteral("PRODUTO").leftJustified(53) + QStringLiteral("UN    ") +
                 QStringLiteral("000") + QStringLiteral("00") + N(170000, 6) + N(0, 4) + N(0, 12);
        ++i;
    }
    l = l.mid(0, kLinhas - 1);
    l << QStringLiteral("90") + kCnpj + QStringLiteral("019466846     ") + QStringLiteral("99") + N(kLinhas, 8) + B(85) +
             QStringLiteral("1");
    return l;
}

struct Loja {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    QTemporaryDir dir;
    QStringList linhas = Linhas();
    fb::ConnectParams params;
    Loja() {
        fb::Database db;
        CriaAuditoriaBench(db, dir.path());
        testsupport::CriaLojaSintegra(db, dir.path(), QStringLiteral("BENCH.GDB"));
        db.Close();
        params.databaseName = dir.filePath(QStringLiteral("BENCH.GDB"));
        params.password = QStringLiteral("masterkey");
    }
};

Loja& loja() {
    return bench::Unico<Loja>();
}

// The lines as the file the import reads (CR LF), in the bench's folder.
QString Grava(const QStringList& linhas) {
    const QString caminho = loja().dir.filePath(QStringLiteral("SINTEGRA.TXT"));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("the file could not be written");
    for (const QString& l : linhas) f.write(l.toLatin1() + "\r\n");
    return caminho;
}

void Importacao(benchmark::State& state) {
    Loja& b = loja();
    int64_t linhas = 0;
    int dia = 30;
    for (auto _ : state) {
        // Each run another period, kept beside the earlier runs' files,
        // whose periods it overlaps.
        QStringList l = b.linhas;
        l[0] = Registro10(dia--);
        ImportacaoSintegra imp(b.params, Grava(l));
        imp.Cnpj = kCnpj;
        imp.Exercicio = QStringLiteral("2011");
        imp.MantemAmbos = true;
        imp.Executa();
        if (imp.Resultado.situacao != SituacaoSintegra::Importado || imp.Resultado.linhasBrutas != 0)
            state.SkipWithError(imp.Resultado.motivo.toUtf8().constData());
        linhas += l.size();
    }
    state.counters["linhas/s"] = benchmark::Counter(double(linhas), benchmark::Counter::kIsRate);
}
BENCHMARK(Importacao)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---------------------------------------------------------------------------
// The yardstick.

// One field of a record line: its width, its decimals, its kind (N number,
// X text, D date AAAAMMDD) and the column it fills (nullptr: not stored).
struct Campo {
    int largura, decimais;
    char tipo;
    const char* coluna;
};
struct Layout {
    const char* tabela;
    const char* ligacao;  // CODIGONOTA, CODREDZ or nullptr
    std::vector<Campo> campos;
};

const Layout k10{"TIPO10", nullptr,
                 {{2, 0, 'X', "TIPO"}, {14, 0, 'N', "CNPJ"}, {14, 0, 'X', "INSCESTADUAL"}, {35, 0, 'X', "NOME"},
                  {30, 0, 'X', "MUNICIPIO"}, {2, 0, 'X', "UF"}, {10, 0, 'N', "FAX"}, {8, 0, 'D', "DATAINICIAL"},
                  {8, 0, 'D', "DATAFINAL"}, {1, 0, 'N', "CODESTRUTURA"}, {1, 0, 'N', "CODNATUREZA"},
                  {1, 0, 'N', "CODFINALIDADE"}}};
const Layout k11{"TIPO11", nullptr,
                 {{2, 0, 'N', "TIPO"}, {34, 0, 'X', "LOGRADOURO"}, {5, 0, 'N', "NUMERO"}, {22, 0, 'X', "COMPLEMENTO"},
                  {15, 0, 'X', "BAIRRO"}, {8, 0, 'N', "CEP"}, {28, 0, 'X', "CONTATO"}, {12, 0, 'N', "FONECONTATO"}}};
const Layout k50{"TIPO50", nullptr,
                 {{2, 0, 'X', "TIPO"}, {14, 0, 'N', "CNPJ"}, {14, 0, 'X', "INSCESTADUAL"}, {8, 0, 'D', "DATA"},
                  {2, 0, 'X', "UF"}, {2, 0, 'N', "MODELO"}, {3, 0, 'X', "SERIE"}, {6, 0, 'N', "NUMERO"},
                  {4, 0, 'N', "CFOP"}, {1, 0, 'X', "TIPOEMITENTE"}, {13, 2, 'N', "VALORTOTAL"}, {13, 2, 'N', "BCICMS"},
                  {13, 2, 'N', "VALORICMS"}, {13, 2, 'N', "ISENTA_NTRIBU"}, {13, 2, 'N', "OUTRAS"},
                  {4, 2, 'N', "ALIQICMS"}, {1, 0, 'X', "SITUACAONOTA"}}};
const Layout k54{"TIPO54", "CODIGONOTA",
                 {{2, 0, 'N', "TIPO"}, {14, 0, 'N', "CNPJ"}, {2, 0, 'N', "MODELO"}, {3, 0, 'X', "SERIE"},
                  {6, 0, 'N', "NUMERO"}, {4, 0, 'N', "CFOP"}, {3, 0, 'X', "CST"}, {3, 0, 'N', "NUMITEM"},
                  {14, 0, 'X', "CODPRODSERV"}, {11, 3, 'N', "QUANTIDADE"}, {12, 2, 'N', "VALORPRODUTO"},
                  {12, 2, 'N', "VALORDESCDESPACESS"}, {12, 2, 'N', "BCICMS"}, {12, 2, 'N', "BCICMSSUBST"},
                  {12, 2, 'N', "VALORIPI"}, {4, 2, 'N', "ALIQUOTAICMS"}}};
const Layout k60M{"TIPO60M", nullptr,
                  {{2, 0, 'N', "TIPO"}, {1, 0, 'X', "SUBTIPO"}, {8, 0, 'D', "DATAEMISSAO"},
                   {20, 0, 'X', "SERIEFABRICACAO"}, {3, 0, 'N', "ORDEMSEQUENCIAL"}, {2, 0, 'X', "MODELODOCFISCAL"},
                   {6, 0, 'N', "NUMCONTINICIAL"}, {6, 0, 'N', "NUMCONTFINAL"}, {6, 0, 'N', "NUMCONTZ"},
                   {3, 0, 'N', "CONTREINICIO"}, {16, 2, 'N', "VALORVENDABRUTA"}, {16, 2, 'N', "VALORTOTALEQUIP"},
                   {37, 0, 'X', nullptr}}};
const Layout k60A{"TIPO60A", "CODREDZ",
                  {{2, 0, 'N', "TIPO"}, {1, 0, 'X', "SUBTIPO"}, {8, 0, 'D', "DATAEMISSAO"},
                   {20, 0, 'X', "SERIEFABRICACAO"}, {4, 0, 'X', "SITTRIB_ALIQUOTA"},
                   {12, 2, 'N', "VALORACUMULADOTOTPARCI"}, {79, 0, 'X', nullptr}}};
const Layout k75{"TIPO75", nullptr,
                 {{2, 0, 'N', "TIPO"}, {8, 0, 'D', "DATAINI"}, {8, 0, 'D', "DATAFIM"}, {14, 0, 'X', "CODPRODSERV"},
                  {8, 0, 'X', "CODNCM"}, {53, 0, 'X', "DESCRICAO"}, {6, 0, 'X', "UNIDADE"},
                  {3, 0, 'N', "SITTRIBUTARIA"}, {2, 0, 'N', "ALIQUOTAIPI"}, {6, 4, 'N', "ALIQUOTAICMS"},
                  {4, 2, 'N', "REDBCICMS"}, {12, 2, 'N', "BCICMSSUBST"}}};
const Layout k90{"TIPO90", nullptr,
                 {{2, 0, 'N', "TIPO"}, {14, 0, 'N', "CNPJ"}, {14, 0, 'X', "INSCESTADUAL"},
                  {2, 0, 'N', "TIPOTOTALIZADO"}, {8, 0, 'N', "TOTALREGISTROS"}, {85, 0, 'X', "BRANCOS"},
                  {1, 0, 'N', "TOTREG90"}}};

std::string_view Aparado(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return v;
}

int64_t Digitos(std::string_view v) {
    int64_t x = 0;
    for (char c : v) {
        if (c < '0' || c > '9') throw std::runtime_error("campo numérico com '" + std::string(1, c) + "'");
        x = x * 10 + (c - '0');
    }
    return x;
}

int64_t Potencia(int n) {
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Keys drawn from a table's generator a thousand at a time.
class Chaves {
public:
    Chaves(bench::ConexaoCrua& c, const std::string& tabela)
        : bloco_(c.att(), c.tra(), "SELECT GEN_ID(GEN_" + tabela + ", 1000) FROM RDB$DATABASE") {}
    int64_t Proxima() {
        if (resta_ == 0) {
            proxima_ = bloco_.ExecutaInteiro() - 999;
            resta_ = 1000;
        }
        --resta_;
        return proxima_++;
    }

private:
    bench::ComandoCru bloco_;
    int64_t proxima_ = 0;
    int resta_ = 0;
};

struct Tabela {
    const Layout* layout;
    std::unique_ptr<bench::ComandoCru> insere;
    std::unique_ptr<Chaves> chaves;
    Tabela(bench::ConexaoCrua& c, const Layout& l, bool comTipo10) : layout(&l) {
        std::string colunas = "CODIGO", marcas = "?";
        if (comTipo10) {
            colunas += ", CODTIPO10";
            marcas += ", ?";
        }
        if (l.ligacao) {
            colunas += std::string(", ") + l.ligacao;
            marcas += ", ?";
        }
        for (const Campo& f : l.campos)
            if (f.coluna) {
                colunas += std::string(", ") + f.coluna;
                marcas += ", ?";
            }
        insere = std::make_unique<bench::ComandoCru>(
            c.att(), c.tra(), std::string("INSERT INTO ") + l.tabela + " (" + colunas + ") VALUES (" + marcas + ")");
        chaves = std::make_unique<Chaves>(c, l.tabela);
    }
    // Cuts the line at the layout's widths and writes the row; gives its key.
    int64_t Grava(std::string_view linha, int64_t codTipo10, int64_t ligado, int64_t chave = 0) {
        size_t total = 0;
        for (const Campo& f : layout->campos) total += size_t(f.largura);
        if (linha.size() != total) throw std::runtime_error(std::string("tamanho errado em ") + layout->tabela);
        bench::ComandoCru& c = *insere;
        if (!chave) chave = chaves->Proxima();
        unsigned k = 0;
        c.Inteiro(k++, chave);
        if (codTipo10) c.Inteiro(k++, codTipo10);
        if (layout->ligacao) c.Inteiro(k++, ligado);
        size_t pos = 0;
        for (const Campo& f : layout->campos) {
            const std::string_view v = Aparado(linha.substr(pos, size_t(f.largura)));
            pos += size_t(f.largura);
            if (!f.coluna) continue;
            const unsigned i = k++;
            if (v.empty()) {
                c.Nulo(i);
            } else if (f.tipo == 'X') {
                c.Texto(i, v);
            } else if (f.tipo == 'D') {
                if (v.size() != 8) throw std::runtime_error("data inválida");
                c.Data(i, int(Digitos(v.substr(0, 4))), int(Digitos(v.substr(4, 2))), int(Digitos(v.substr(6, 2))));
            } else {
                const int64_t n = Digitos(v);
                if (c.EhTexto(i)) {
                    if (f.decimais) throw std::runtime_error("número com casas num texto");
                    c.Texto(i, std::to_string(n));
                } else if (c.Flutuante(i)) {
                    c.Duplo(i, double(n) / double(Potencia(f.decimais)));
                } else {
                    const int casas = -c.Escala(i);
                    if (casas >= f.decimais) {
                        c.Inteiro(i, n * Potencia(casas - f.decimais));
                    } else {
                        const int64_t d = Potencia(f.decimais - casas);
                        c.Inteiro(i, (n + d / 2) / d);
                    }
                }
            }
        }
        c.Executa();
        return chave;
    }
};

// One run of the yardstick over the lines; gives the lines stored.
int64_t Trena(const std::string& banco, const std::vector<std::string>& linhas) {
    bench::ConexaoCrua c(banco, "SYSDBA", "masterkey");
    int64_t n = 0;
    {
        const std::string& l10 = linhas.at(0);
        if (std::to_string(Digitos(l10.substr(2, 14))) != std::to_string(Digitos(kCnpj.toStdString())))
            throw std::runtime_error("outro CNPJ");
        if (l10.substr(107, 4) != "2011") throw std::runtime_error("outro exercício");
        Tabela t10(c, k10, false), t11(c, k11, true), t50(c, k50, true), t54(c, k54, true), t60m(c, k60M, true),
            t60a(c, k60A, true), t75(c, k75, true), t90(c, k90, true);
        bench::ComandoCru chave10(c.att(), c.tra(), "EXECUTE PROCEDURE PROC_GEN_TIPO10");
        const int64_t tipo10 = t10.Grava(l10, 0, 0, chave10.ExecutaInteiro());
        bench::ComandoCru estrutura(c.att(), c.tra(),
                                    "SELECT CODESTRUTURA FROM TIPO10 WHERE CODIGO = " + std::to_string(tipo10));
        if (!estrutura.AchaLinha()) throw std::runtime_error("o registro 10 não foi gravado");
        t11.Grava(linhas.at(1), tipo10, 0);
        n = 2;
        int64_t nota = 0, reducao = 0;
        for (size_t i = 2; i < linhas.size(); ++i, ++n) {
            const std::string_view l = linhas[i];
            const std::string_view tipo = l.substr(0, 2);
            if (tipo == "50") nota = t50.Grava(l, tipo10, 0);
            else if (tipo == "54") t54.Grava(l, tipo10, nota);
            else if (tipo == "60" && l.size() > 2 && l[2] == 'M') reducao = t60m.Grava(l, tipo10, 0);
            else if (tipo == "60" && l.size() > 2 && l[2] == 'A') t60a.Grava(l, tipo10, reducao);
            else if (tipo == "75") t75.Grava(l, tipo10, 0);
            else if (tipo == "90") t90.Grava(l, tipo10, 0);
            else throw std::runtime_error("registro sem layout na trena: " + std::string(tipo));
        }
    }
    c.Confirma();
    return n;
}

// Rows of the store's tables, to tell that both sides wrote the same.
std::vector<int64_t> Contagens(const fb::ConnectParams& params) {
    fb::Database db(params);
    db.Open();
    std::vector<int64_t> r;
    for (const char* t : {"TIPO10", "TIPO11", "TIPO50", "TIPO54", "TIPO60M", "TIPO60A", "TIPO75", "TIPO90"}) {
        fb::Query q(db);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t));
        q.Open();
        r.push_back(q.Fields(0).AsInt64());
    }
    db.Close();
    return r;
}

// The rows each table gains from one file: a row per line of its record.
std::vector<int64_t> Esperadas(const QStringList& linhas) {
    std::vector<int64_t> r(8, 0);
    for (const QString& l : linhas) {
        const QString t = l.left(2);
        const int k = t == u"10" ? 0 : t == u"11" ? 1 : t == u"50" ? 2 : t == u"54" ? 3 : t == u"60" ? (l.mid(2, 1) == u"M" ? 4 : 5)
                      : t == u"75" ? 6 : t == u"90" ? 7 : -1;
        if (k < 0) throw std::runtime_error("registro sem tabela: " + t.toStdString());
        ++r[size_t(k)];
    }
    return r;
}

// What the two sides of a pair share: the lines of the next file, the rows
// its tables held before it.
struct Rodada {
    QStringList linhas;
    std::vector<std::string> bytes;
    std::vector<int64_t> antes, esperadas;
    std::unique_ptr<ImportacaoSintegra> imp;
    int dia = 20;

    // The import takes each run another period, kept beside the earlier
    // runs' files, whose periods it overlaps; the yardstick takes the
    // period of the import's last run.
    void Prepara(bool outroPeriodo) {
        Loja& b = loja();
        linhas = b.linhas;
        linhas[0] = Registro10(outroPeriodo ? dia-- : dia + 1);
        if (dia < 1) throw std::runtime_error("no period left for another run");
        bytes.clear();
        for (const QString& x : linhas) bytes.push_back(x.toLatin1().toStdString());
        if (esperadas.empty()) esperadas = Esperadas(linhas);
        antes = Contagens(b.params);
    }
    void Confere(const char* lado) const {
        const std::vector<int64_t> depois = Contagens(loja().params);
        for (size_t k = 0; k < antes.size(); ++k)
            if (depois[k] - antes[k] != esperadas[k])
                throw std::runtime_error(std::string(lado) + " wrote " + std::to_string(depois[k] - antes[k]) +
                                         " rows into table " + std::to_string(k) + ", not " +
                                         std::to_string(esperadas[k]));
    }
};

Rodada& rodada() {
    return bench::Unico<Rodada>();
}

const bool kPares = bench::RegistraPares({
    .meta = "ImportacaoETrena",
    .produto = {"Importacao",
                [] {
                    Rodada& r = rodada();
                    r.Prepara(true);
                    r.imp = std::make_unique<ImportacaoSintegra>(loja().params, Grava(r.linhas));
                    r.imp->Cnpj = kCnpj;
                    r.imp->Exercicio = QStringLiteral("2011");
                    r.imp->MantemAmbos = true;
                },
                [] { rodada().imp->Executa(); },
                [] {
                    Rodada& r = rodada();
                    const auto& res = r.imp->Resultado;
                    if (res.situacao != SituacaoSintegra::Importado || res.linhasBrutas != 0)
                        throw std::runtime_error("the import did not end: " + res.motivo.toStdString());
                    r.imp.reset();
                    r.Confere("the import");
                }},
    .piso = {"Trena", [] { rodada().Prepara(false); },
             [] {
                 if (Trena(loja().params.databaseName.toStdString(), rodada().bytes) != kLinhas)
                     throw std::runtime_error("the yardstick stopped short");
             },
             [] { rodada().Confere("the yardstick"); }},
    .objetivo = 2,
    .pares = 7,
    .relogio = bench::Relogio::Parede,
});

// ---------------------------------------------------------------------------
// The same file again: the second import of a file, as the user starts it
// (neither replacing nor keeping both), finds the file of the same CNPJ and
// period stored and refuses it. The goal: the refusal, a whole run of the
// import, in no more than 1.5 times the first import of a file, judged on
// interleaved pairs (the first import of a file of a new period, kept beside
// the earlier ones, and the second import of the file imported last).
struct DeNovo {
    int dia = 12;
    QStringList importada;  // the file imported last
    std::unique_ptr<ImportacaoSintegra> imp;

    void Cria(const QStringList& linhas, bool primeira) {
        imp = std::make_unique<ImportacaoSintegra>(loja().params, Grava(linhas));
        imp->Cnpj = kCnpj;
        imp->Exercicio = QStringLiteral("2011");
        imp->MantemAmbos = primeira;
    }
    QStringList Nova() {
        if (dia < 1) throw std::runtime_error("no period left for another run");
        QStringList l = loja().linhas;
        l[0] = Registro10(dia--);
        return l;
    }
    void ConfereImportada(const QStringList& linhas) {
        const auto& res = imp->Resultado;
        if (res.situacao != SituacaoSintegra::Importado || res.linhasBrutas != 0)
            throw std::runtime_error("first import: " + res.motivo.toStdString());
        imp.reset();
        importada = linhas;
    }
};

DeNovo& deNovo() {
    return bench::Unico<DeNovo>();
}

QStringList proxima;

const bool kParesDeNovo = bench::RegistraPares({
    .meta = "DeNovo",
    .produto = {"DeNovo",
                [] {
                    DeNovo& d = deNovo();
                    if (d.importada.isEmpty()) {
                        const QStringList l = d.Nova();
                        d.Cria(l, true);
                        d.imp->Executa();
                        d.ConfereImportada(l);
                    }
                    d.Cria(d.importada, false);
                },
                [] { deNovo().imp->Executa(); },
                [] {
                    DeNovo& d = deNovo();
                    const auto& res = d.imp->Resultado;
                    if (res.situacao != SituacaoSintegra::Recusado ||
                        res.motivo != QStringLiteral("arquivo já importado (mesmo CNPJ e período)"))
                        throw std::runtime_error("the same file again: " + res.motivo.toStdString());
                    d.imp.reset();
                }},
    .piso = {"PrimeiraImportacao",
             [] {
                 proxima = deNovo().Nova();
                 deNovo().Cria(proxima, true);
             },
             [] { deNovo().imp->Executa(); },
             [] { deNovo().ConfereImportada(proxima); }},
    .objetivo = 1.5,
    .pares = 7,
    .relogio = bench::Relogio::Parede,
});

}  // namespace

