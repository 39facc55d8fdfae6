// A generated service-order file of 20,000 lines read into a new
// application database: (a) by the import itself, without the window (its
// hold of the store; read, split, check, convert, bound INSERTs, one
// transaction); (b) against it, in interleaved pairs, a yardstick that
// shares no code with the product and takes the least hold (below). Goal:
// the import keeps at least 0.8 of the yardstick's pace, its time within
// 1.25 times the yardstick's.
#include "AplicacaoBench.h"
#include "common/CamposVirgula.h"
#include "common/ComandoCru.h"
#include "imports/os/ArquivoOs.h"
#include "imports/os/ImportacaoOs.h"
#include "common/Encerramento.h"
#include "common/Pares.h"
#include "fb/Query.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>

#include <charconv>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kLinhas = 20000;

// The file: a header, then blocks of the tables a service order brings.
QByteArray Arquivo() {
    QByteArray b = "\"1000\",\"VERSAO 2.1\",\"V2\",\"15/03/2012 10:20:30\",\"20000\"\r\n";
    int n = 1;
    for (int i = 0; n < kLinhas; ++i) {
        const QByteArray os = QByteArray::number(100000 + i);
        const QByteArray ie = QByteArray::number(290000000 + i);
        const QList<QByteArray> bloco = {
            "\"2032\"," + os + ",\"2012-03-15\",\"2011-01-01\",\"2011-12-31\",1,0",
            "\"2042\"," + os + ",3,\"2012-03-15\",\"2011-01-01\",\"2011-12-31\"",
            "\"2162\"," + ie + ",11222333,1,81,\"EMPRESA " + os +
                " LTDA\",1,1721000,\"RUA\",\"DAS FLORES, QUADRA 2\",\"10\",\"CENTRO\",\"77000000\",\"E1\",\"TO\",\"63\","
                "\"32150000\",5,\"C2\",\"empresa@x.com\",6,7",
            "\"2172\"," + ie + "," + os +
                ",\"11222333000181\",\"EMPRESA LTDA\",\"RUA\",\"DAS FLORES\",\"10\",\"CENTRO\",\"77000000\",\"E1\","
                "\"TO\",\"63\",\"32150000\",\"K1\",2,\"K3\",\"K4\",\"FANTASIA\",5,6,\"e@x.com\",\"COMERCIO VAREJISTA\","
                "\"63\",\"32150001\",\"SALA 1\",\"K7\"",
            "\"2252\"," + os + ",301",
            "\"2272\"," + os + "," + ie + ",1,2,3",
            "\"2282\"," + os + "," + ie + ",\"A1\",10,\"X\",1,2,3",
            "\"2352\",\"TO\"," + QByteArray::number(1700000 + i) + ",\"MUNICIPIO D'OESTE\"",
        };
        for (const QByteArray& l : bloco) {
            if (n++ >= kLinhas) break;
            b += l + "\r\n";
        }
    }
    return b;
}

void CriaTabelasDaReservaDaTrena(const QString& banco);

struct Banco {
    AplicacaoBench apl;
    QString arquivo;
    Banco() {
        apl.db.DefaultTransaction().Commit();
        apl.db.Close();
        arquivo = apl.dir.filePath("bench.OS");
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(Arquivo());
        f.close();
        CriaTabelasDaReservaDaTrena(Parametros().databaseName);
    }
    fb::ConnectParams Parametros() const {
        fb::ConnectParams p;
        p.databaseName = apl.dir.filePath("BENCH.GDB");
        p.password = QStringLiteral("masterkey");
        return p;
    }
};

Banco& banco() {
    return bench::Unico<Banco>();
}

// ---------------------------------------------------------------------------
// The yardstick: the file read line by line and split by the format's rules
// in plain C++, each field converted once into its column's type and bound
// by hand onto INSERTs prepared once per table through the engine's API, on
// a connection of the engine's own: the batch key from the batch table's key
// procedure, the batch row, the header's update, one transaction; all under
// the least hold of the store an import takes (below). Only the
// record codes the generated file holds have their layouts here.

enum Tipo : char { N = 'N', T = 'T', D = 'D', Fora = '-' };

struct Layout {
    const char* codigo;
    const char* tabela;
    // One entry per field from field 1 on: the column it fills (nullptr for a
    // field the table has no column for) and how it is converted.
    std::vector<std::pair<const char*, Tipo>> campos;
};

const std::vector<Layout>& Layouts() {
    static const std::vector<Layout> l = {
        {"2032", "OS_ORDEM_DE_SERVICO_1",
         {{"NUMERO", N}, {"DATA", D}, {"PERIODO_INI", D}, {"PERIODO_FIM", D}, {"CAMPO1", N}, {"CAMPO2", N}}},
        {"2042", "OS_ORDEM_DE_SERVICO_2",
         {{"NUMERO", N}, {"CAMPO1", N}, {"DATA", D}, {"PERIODO_INI", D}, {"PERIODO_FIM", D}}},
        {"2162", "OS_CONTRIB_INSCRITO_1",
         {{"INSCRICAO", N}, {"CNPJ_BASE", N}, {"CNPJ_FILIAL", N}, {"CNPJ_DIG", N}, {"NOME", T}, {"CONDICAO", N},
          {"CODMUNICIPIO", N}, {"END_LOGRAD_TIPO", T}, {"END_LOGRAD_NOME", T}, {"END_NUMERO", T}, {"END_BAIRRO", T},
          {"END_CEP", T}, {"END_CODIGO", T}, {"END_UF", T}, {"DDD", T}, {"FONES", T}, {"CAMPO1", N}, {"CAMPO2", T},
          {"EMAIL", T}, {"CAMPO3", N}, {"CAMPO4", N}}},
        {"2172", "OS_CONTRIB_INSCRITO_2",
         {{"INSCRICAO", N}, {"NUMERO_OS", N}, {"CNPJ", T}, {"NOME", T}, {"END_LOGRAD_TIPO", T}, {"END_LOGRAD_NOME", T},
          {"END_NUMERO", T}, {"END_BAIRRO", T}, {"END_CEP", T}, {"END_CODIGO", T}, {"END_UF", T}, {"DDD", T},
          {"FONES", T}, {"CAMPO1", T}, {"CAMPO2", N}, {"CAMPO3", T}, {"CAMPO4", T}, {"NOME_FANTASIA", T},
          {"CAMPO5", N}, {"CAMPO6", N}, {"EMAIL", T}, {"ATIVIDADE_DESCR", T}, {"FAX_DDD", T}, {"FAX_NUMERO", T},
          {"END_COMPLEM", T}, {"CAMPO7", T}}},
        {"2252", "OS_AUDITOR_1", {{"OS", N}, {"CADASTRO", N}}},
        {"2272", "OS_CONTRIB_OS", {{"OS", N}, {"INSCRICAO", N}, {"CAMPO1", N}, {"CAMPO2", N}, {"CAMPO3", N}}},
        {"2282", "OS_CONTRIB_OS_ROT_SUGERIDO",
         {{"OS", N}, {"INSCRICAO", N}, {"COD_GRUPO_ROTEIRO", T}, {"COD_ROTEIRO", N}, {"CAMPO1", T}, {"CAMPO2", N},
          {"CAMPO3", N}, {"CAMPO4", N}}},
        {"2352", "OS_MUNICIPIOS", {{"SIGLA_UF", T}, {"CODIGO", N}, {"NOME", T}}},
    };
    return l;
}

int64_t Numero(const std::string& s) {
    int64_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) throw std::runtime_error("número inválido: " + s);
    return v;
}

// A text as the import stores it: apostrophes become blanks, "#" goes.
std::string Texto(const std::string& s) {
    std::string t;
    t.reserve(s.size());
    for (char c : s) {
        if (c == '#') continue;
        t += c == '\'' ? ' ' : c;
    }
    return t;
}

void Liga(bench::ComandoCru& cmd, unsigned i, Tipo tipo, const std::string& campo) {
    if (campo.empty()) return cmd.Nulo(i);
    switch (tipo) {
        case N: return cmd.Inteiro(i, Numero(campo));
        case T: return cmd.Texto(i, Texto(campo));
        case D:
            if (campo.size() != 10 || campo[4] != '-' || campo[7] != '-') throw std::runtime_error("data inválida: " + campo);
            return cmd.Data(i, int(Numero(campo.substr(0, 4))), int(Numero(campo.substr(5, 2))),
                            int(Numero(campo.substr(8, 2))));
        case Fora: return;
    }
}

struct Comando {
    const Layout* layout;
    std::unique_ptr<bench::ComandoCru> cmd;
};

// The hold every import of this system takes on its store, as little as it
// can be done: an attachment of its own whose open transaction holds the
// store's row of a table with a unique key (a second run would be refused
// on it); a mark of the run committed at its start, which a run killed
// leaves for the next to find, looked for first; the inactive indexes of
// the tables the run writes looked for; at the end the mark deleted and
// the hold let go. Its tables are made once, outside the clock.
// The tables the yardstick writes, as a list of SQL strings.
const std::string& TabelasDaTrena() {
    static const std::string lista = [] {
        std::string l = "'OS_CADIMPORTA'";
        for (const Layout& x : Layouts()) l += std::string(", '") + x.tabela + "'";
        return l;
    }();
    return lista;
}

void CriaTabelasDaReservaDaTrena(const QString& banco) {
    bench::ConexaoCrua c(banco.toStdString(), "SYSDBA", "masterkey");
    bench::ComandoCru::Estado st;
    for (const char* ddl : {"CREATE TABLE TRENA_RESERVA (ARMAZEM VARCHAR(60) NOT NULL PRIMARY KEY)",
                            "CREATE TABLE TRENA_EM_CURSO (ARMAZEM VARCHAR(60) NOT NULL PRIMARY KEY, INICIO TIMESTAMP)"})
        c.att()->execute(&st, c.tra(), 0, ddl, 3, nullptr, nullptr, nullptr, nullptr);
    c.Confirma();
}

class ReservaDaTrena {
public:
    explicit ReservaDaTrena(const QString& banco) : c_(banco.toStdString(), "SYSDBA", "masterkey") {
        bench::ComandoCru(c_.att(), c_.tra(), "INSERT INTO TRENA_RESERVA (ARMAZEM) VALUES ('OS')").Executa();
        bench::ComandoCru::Estado st;
        Firebird::ITransaction* t = c_.att()->startTransaction(&st, 0, nullptr);
        bench::ComandoCru morta(c_.att(), t, "SELECT INICIO FROM TRENA_EM_CURSO WHERE ARMAZEM = 'OS'");
        if (morta.AchaLinha()) throw std::runtime_error("the yardstick's hold met a dead run's mark");
        bench::ComandoCru(c_.att(), t, "INSERT INTO TRENA_EM_CURSO (ARMAZEM, INICIO) VALUES ('OS', CURRENT_TIMESTAMP)")
            .Executa();
        bench::ComandoCru inativos(c_.att(), t,
                                   "SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1 AND "
                                   "RDB$RELATION_NAME IN (" + TabelasDaTrena() + ")");
        if (inativos.ExecutaInteiro() != 0) throw std::runtime_error("an inactive index before the yardstick");
        t->commit(&st);
    }
    ~ReservaDaTrena() {
        try {
            bench::ComandoCru::Estado st;
            Firebird::ITransaction* t = c_.att()->startTransaction(&st, 0, nullptr);
            bench::ComandoCru(c_.att(), t, "DELETE FROM TRENA_EM_CURSO WHERE ARMAZEM = 'OS'").Executa();
            t->commit(&st);
        } catch (const Firebird::FbException&) {
        }
    }
    ReservaDaTrena(const ReservaDaTrena&) = delete;
    ReservaDaTrena& operator=(const ReservaDaTrena&) = delete;

private:
    bench::ConexaoCrua c_;  // its transaction, never committed, is the hold
};

// One run of the yardstick; gives the lines read and the batch written.
int64_t Trena(const QString& banco, const QString& arquivo, int64_t& loteGravado) {
    const ReservaDaTrena reserva(banco);
    bench::ConexaoCrua c(banco.toStdString(), "SYSDBA", "masterkey");
    int64_t linhas = 0;
    {
        bench::ComandoCru chave(c.att(), c.tra(), "EXECUTE PROCEDURE PROC_GEN_OS_CADIMPORTA");
        const int64_t lote = chave.ExecutaInteiro();
        loteGravado = lote;
        bench::ComandoCru lote1(c.att(), c.tra(),
                                "INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO, DATA, HORA, OBS) "
                                "VALUES (?, ?, CURRENT_DATE, CURRENT_TIME, ?)");
        lote1.Inteiro(0, lote);
        lote1.Texto(1, "descri\xe7\xe3o a ser implementada");
        lote1.Texto(2, "sem observa\xe7\xf5" "es");
        lote1.Executa();
        bench::ComandoCru cabecalho(c.att(), c.tra(),
                                    "UPDATE OS_CADIMPORTA SET DESCRICAO = ?, ARQ_VERSAO1 = ?, ARQ_VERSAO2 = ?, "
                                    "ARQ_DATAHORA = ?, ARQ_QTE = ?, DATA = CURRENT_DATE, HORA = CURRENT_TIME, "
                                    "OBS = ? WHERE CODIGO = ?");
        std::map<std::string, Comando> comandos;
        std::ifstream f(arquivo.toStdString(), std::ios::binary);
        std::string l;
        std::vector<std::string> campos;
        while (std::getline(f, l)) {
            ++linhas;
            bench::SeparaVirgulas(l, campos);
            if (campos.empty()) continue;
            if (campos[0] == "1000") {
                cabecalho.Texto(0, "os importada");
                for (unsigned k = 1; k <= 3; ++k) Liga(cabecalho, k, T, campos.at(k));
                Liga(cabecalho, 4, N, campos.at(4));
                cabecalho.Texto(5, "importada");
                cabecalho.Inteiro(6, lote);
                cabecalho.Executa();
                continue;
            }
            auto it = comandos.find(campos[0]);
            if (it == comandos.end()) {
                const Layout* lay = nullptr;
                for (const Layout& x : Layouts())
                    if (campos[0] == x.codigo) lay = &x;
                if (!lay) throw std::runtime_error("código sem layout na trena: " + campos[0]);
                std::string nomes = "CODIGOIMP", marcas = "?";
                for (const auto& [coluna, tipo] : lay->campos) {
                    nomes += std::string(",") + coluna;
                    marcas += ",?";
                }
                it = comandos
                         .emplace(campos[0], Comando{lay, std::make_unique<bench::ComandoCru>(
                                                             c.att(), c.tra(),
                                                             std::string("INSERT INTO ") + lay->tabela + " (" + nomes +
                                                                 ") VALUES (" + marcas + ")")})
                         .first;
            }
            bench::ComandoCru& cmd = *it->second.cmd;
            const auto& lay = it->second.layout->campos;
            cmd.Inteiro(0, lote);
            for (size_t k = 0; k < lay.size(); ++k)
                Liga(cmd, unsigned(k + 1), lay[k].second, k + 1 < campos.size() ? campos[k + 1] : std::string());
            cmd.Executa();
        }
    }
    c.Confirma();
    return linhas;
}

// Rows per table of one batch, in the order of the layouts.
std::vector<int64_t> Contagem(const fb::ConnectParams& p, int64_t lote) {
    fb::Database db(p);
    db.Open();
    std::vector<int64_t> n;
    for (const Layout& x : Layouts()) {
        fb::Query q(db);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(x.tabela) +
                 QStringLiteral(" WHERE CODIGOIMP = ?"));
        q.Params(0).setAsInteger(lote);
        q.Open();
        n.push_back(q.Fields(0).AsInt64());
    }
    db.Close();
    return n;
}

// Every row the file brings goes, so that each run finds the orders new
// (the import leaves out orders already stored, and they are identified by
// their numbers).
void Esvazia(const fb::ConnectParams& p) {
    fb::Database db(p);
    db.Open();
    for (const Layout& x : Layouts()) db.ExecuteImmediate(QStringLiteral("DELETE FROM ") + QLatin1String(x.tabela));
    db.DefaultTransaction().Commit();
    db.Close();
}

// The import against the yardstick in interleaved pairs on the same
// database, each into tables emptied before it (outside the clock); both
// must write as many rows of every table. Goal: the import within 1.25 times
// the yardstick's time (a speed of 0.80 of it).
struct Comparacao {
    std::vector<int64_t> doProduto, daTrena;
    int64_t loteProduto = 0, loteTrena = 0;
    void Compara() const {
        if (doProduto.empty() || daTrena.empty()) return;
        for (size_t k = 0; k < doProduto.size(); ++k)
            if (doProduto[k] == 0 || doProduto[k] != daTrena[k])
                throw std::runtime_error(std::string("rows differ in ") + Layouts()[k].tabela);
    }
};

Comparacao& C() {
    static Comparacao c;
    return c;
}

const bool kPares = bench::RegistraPares({
    .meta = "ImportacaoETrena",
    .produto = {"Importacao", [] { Esvazia(banco().Parametros()); },
                [] {
                    Banco& b = banco();
                    ImportacaoOs imp(b.Parametros(), b.arquivo, ImportacaoOsTipo::Principal, {});
                    imp.Executa();
                    if (!imp.Resumo.Gravada())
                        throw std::runtime_error("the import stored nothing: " +
                                                 imp.Resumo.Linhas().join(" / ").toStdString());
                    C().loteProduto = imp.Resumo.codigoLote;
                },
                [] {
                    C().doProduto = Contagem(banco().Parametros(), C().loteProduto);
                    C().Compara();
                }},
    .piso = {"Trena", [] { Esvazia(banco().Parametros()); },
             [] { Trena(banco().Parametros().databaseName, banco().arquivo, C().loteTrena); },
             [] {
                 C().daTrena = Contagem(banco().Parametros(), C().loteTrena);
                 C().Compara();
             }},
    .objetivo = 1 / 0.80,
    // Sides of 0.3-0.4 s on the wall: at seven pairs the quartiles spread
    // from 1.07 to 1.45 in a run beside other benchmarks.
    .pares = 15,
    .relogio = bench::Relogio::Parede,
});

}  // namespace
