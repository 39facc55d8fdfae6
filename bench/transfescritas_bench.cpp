// What the transfer of imported entry notes writes to the disk: the notes,
// the steps after them (distances, distance codes, confirmed entry dates,
// the dependency flags) and the completion of the items, as the page runs
// them, on a store of kNotas notes of kItens items from 200 suppliers in
// five places (one with no route to the establishment), three items of ten
// without ICMS. Four runs, each printed with its seconds, the bytes the
// process wrote (/proc/self/io: the embedded engine runs in it), the record
// versions its attachment made (MON$RECORD_STATS, and the items' table's
// from MON$TABLE_STATS), the growth of the database file and the bytes
// written over the file's size:
//   transfer      every note into an empty audit;
//   repeat        the same again, nothing new listed;
//   after kill    a run stopped after the notes and the first steps (before
//                 the items' completion), then the run again;
//   half killed   a run stopped after half the notes, then the run again.
// After each, the first reading of the notes and items on a new attachment
// (the one that collects what the run left behind), with its bytes. Last,
// a digest of every column of every note and item after each run, to
// compare one build's rows with another's.
#include "db/audit/TIbTabFiscal.h"
#include "db/query/Tdmarquivos.h"
#include "db/schema/SchemaBuilder.h"
#include "editors/TransfereXmlNotaEnt.h"
#include "fb/Query.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "records/TInfServico.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kNotas = 20000;
constexpr int kItens = 10;

// The bytes this process has caused to be written to storage.
qint64 BytesEscritos() {
    QFile f(QStringLiteral("/proc/self/io"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("write_bytes:")) return l.mid(12).trimmed().toLongLong();
    return -1;
}

// The record counts of one attachment, or of one table of it.
struct Registros {
    qint64 insercoes = 0, alteracoes = 0, exclusoes = 0, desfeitas = 0, purgas = 0, expurgos = 0;
    qint64 itensAlterados = 0, notasAlteradas = 0;
};

qint64 Campo(fb::Query& q, int i) { return q.Fields(i).IsNull() ? 0 : q.Fields(i).AsInt64(); }

// Read in a transaction of its own: the monitoring tables are a snapshot of
// the moment the transaction first reads them.
Registros LeRegistros(fb::Database& db) {
    Registros r;
    fb::Transaction t(db);
    t.StartTransaction();
    {
        fb::Query q(db, &t);
        q.setSql(QStringLiteral(
            "SELECT R.MON$RECORD_INSERTS, R.MON$RECORD_UPDATES, R.MON$RECORD_DELETES, R.MON$RECORD_BACKOUTS, "
            "R.MON$RECORD_PURGES, R.MON$RECORD_EXPUNGES FROM MON$ATTACHMENTS A "
            "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"));
        q.Open();
        if (!q.Eof()) {
            r.insercoes = Campo(q, 0);
            r.alteracoes = Campo(q, 1);
            r.exclusoes = Campo(q, 2);
            r.desfeitas = Campo(q, 3);
            r.purgas = Campo(q, 4);
            r.expurgos = Campo(q, 5);
        }
    }
    try {
        fb::Query q(db, &t);
        q.setSql(QStringLiteral(
            "SELECT TRIM(T.MON$TABLE_NAME), R.MON$RECORD_UPDATES FROM MON$TABLE_STATS T "
            "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
            "JOIN MON$ATTACHMENTS A ON A.MON$STAT_ID = T.MON$STAT_ID "
            "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION "
            "AND T.MON$TABLE_NAME IN ('AUD_ENT001_ITENS', 'AUD_ENT000_NOTAS')"));
        for (q.Open(); !q.Eof(); q.Next())
            (q.Fields(0).AsString() == QLatin1String("AUD_ENT001_ITENS") ? r.itensAlterados : r.notasAlteradas) =
                Campo(q, 1);
    } catch (const std::exception&) {
        r.itensAlterados = r.notasAlteradas = -1;
    }
    t.Commit();
    return r;
}

struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Tdmarquivos dm;
    std::unique_ptr<Tdmxmlfb2> xml;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    bool ok = false;
    QString arquivo;

    Base() {
        qputenv("BREVANTON_PASTA_APLICACAO", dir.path().toLocal8Bit());
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        TIbTabFiscal fiscal;
        fiscal.AtribuiDb(&db);
        fiscal.AtribuiTr(&db.DefaultTransaction());
        fiscal.AtribuiDirBancoDeDados(dir.path());
        fiscal.AtribuiNomeBancoDeDados("BENCH.GDB");
        fiscal.AtribuiUsuarioSenha("masterkey");
        fiscal.AbreBancoDeDados();
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
        arquivo = dir.path() + "/BENCH.GDB";
        VarDbImpXML2.Diretorio = dir.path();
        VarDbImpXML2.NomeArquivo = "BENCH.GDB";
        VarDbImpXML2.Usuario = "SYSDBA";
        VarDbImpXML2.Senha = "masterkey";
        xml = std::make_unique<Tdmxmlfb2>();
        ok = xml->AbreBancoDeDados();
        if (!ok) return;
        db.DefaultTransaction().StartTransaction();
        for (const char* indice : {"CREATE INDEX IX_AUD_ENT000_NOTAS_NFE ON AUD_ENT000_NOTAS (CODIGONFE)",
                                   "CREATE INDEX IX_AUD_ENT000_NOTAS_CHAVE ON AUD_ENT000_NOTAS (CHAVE_NFE)",
                                   "CREATE INDEX IX_AUD_12_VINC_PROD_CNPJ ON AUD_12_VINC_PROD (CNPJ)",
                                   "CREATE INDEX IX_AUD_04_EMIT_DESTIN_CNPJ ON AUD_04_EMIT_DESTIN (CNPJ)"}) {
            try {
                db.ExecuteImmediate(QLatin1String(indice));
            } catch (const std::exception&) {
                // already there
            }
            db.DefaultTransaction().CommitRetaining();
        }
        // Routes of itinerary 1 towards PE from four of the five places; AC has none.
        for (const char* rota : {"'BA', 47", "'SP', 60", "'AL', 36", "'PB', 24"})
            db.ExecuteImmediate(QStringLiteral("INSERT INTO AA_011DISTA_UF (SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, "
                                               "QTE_HORAS) SELECT %1, 'PE', 1, %2 FROM RDB$DATABASE WHERE NOT EXISTS ("
                                               "SELECT 1 FROM AA_011DISTA_UF WHERE SIGLA_ORIGEM = %1 AND SIGLA_DESTINO = "
                                               "'PE' AND COD_ITINERARIO = 1)")
                                    .arg(QString(rota).section(',', 0, 0), QString(rota).section(',', 1).trimmed()));
        db.DefaultTransaction().CommitRetaining();
        // Note I from supplier 1 + I mod 200, whose place is the supplier's
        // mod 5; supplier codes C<supplier mod 50>-<item>; items 8 to 10
        // without ICMS; emission days through the year.
        db.ExecuteImmediate(QString(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE J INTEGER; DECLARE S INTEGER; DECLARE P INTEGER = 0; "
            "DECLARE K VARCHAR(44); DECLARE F VARCHAR(14); DECLARE UF VARCHAR(2); DECLARE MUN VARCHAR(40); "
            "DECLARE D DATE; BEGIN "
            "WHILE (I <= %1) DO BEGIN "
            "S = 1 + MOD(I, 200); K = '2624' || LPAD(I, 40, '0'); F = '11222333' || LPAD(S, 6, '0'); "
            "UF = DECODE(MOD(S, 5), 0, 'BA', 1, 'SP', 2, 'AL', 3, 'PB', 'AC'); "
            "MUN = DECODE(MOD(S, 5), 0, 'SALVADOR', 1, 'SAO PAULO', 2, 'MACEIO', 3, 'JOAO PESSOA', 'RIO BRANCO'); "
            "D = DATEADD(MOD(I, 360) DAY TO DATE '2024-01-02'); "
            "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NATOP, MOD, SERIE, NNF, DEMI, TPNF) "
            "VALUES (:I, 1, 'NFe' || :K, 'COMPRA', '55', '1', :I, :D, '1'); "
            "INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME, XFANT, XLGR, NRO, XBAIRRO, XMUN, UF, CEP, IE) "
            "VALUES (:I, :F, 'FORNECEDOR ' || :F, 'FANTASIA', 'RUA A', '10', 'CENTRO', :MUN, :UF, '40000000', "
            "'12345678'); "
            "INSERT INTO X014_DEST (CODIGONFE, CNPJ, XNOME, UF) VALUES (:I, '12345678000195', 'ESTABELECIMENTO', 'PE'); "
            "INSERT INTO X301_ICMSTOT (CODIGONFE, VBC, VICMS, VPROD, VFRETE, VNF) VALUES (:I, 70, 8.4, 100, 1.5, 101.5); "
            "INSERT INTO X000_ARQXML (CODIGONFE, INFNFE_ID, CODIGOIMP, CSTAT_PROT) VALUES (:I, 'NFe' || :K, 1, '100'); "
            "J = 1; WHILE (J <= %2) DO BEGIN P = P + 1; "
            "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, EMIT_UF, EMIT_MUNIC, DATAEMI, NITEM, CPROD, XPROD, "
            "NCM, CFOP, UCOM, QCOM, VUNCOM, VPROD) VALUES (:P, :I, :F, :UF, :MUN, :D, :J, "
            "'C' || MOD(:S, 50) || '-' || :J, 'PRODUTO ' || MOD(:S, 50) || '-' || :J, '10063021', 6102, 'UN', 2, 5, 10); "
            "IF (J <= 7) THEN INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST, ORIG, MODBC, VBC, PICMS, "
            "VICMS) VALUES (:I, :P, :P, '00', '0', '3', 10, 12, 1.2); "
            "ELSE INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST, ORIG) VALUES (:I, :P, :P, '40', '0'); "
            "J = J + 1; END "
            "I = I + 1; END END")
                                .arg(kNotas)
                                .arg(kItens));
        db.DefaultTransaction().CommitRetaining();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        servico.Estab.CODIGO = "1";
        servico.Estab.CNPJ = "12345678000195";
        servico.Estab.UF = "PE";
        servico.Estab.MUNICIPIO = "RECIFE";
        servico.Exerc.DATAINICIO = "01/01/2024";
        // Forced writes on, as the program keeps its audit databases.
        dm.AtribuiDb(nullptr, nullptr);
        xml->FechaBancoDeDados();
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
        db.Close();
        schema::SetForcedWrites(db.params(), true);
        Reabre();
    }

    void Reabre() {
        if (!db.Connected()) db.Open();
        if (!db.DefaultTransaction().InTransaction()) db.DefaultTransaction().StartTransaction();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        xml->AbreBancoDeDados();
    }
    // A kill: the connections end, what they hold uncommitted is lost.
    void Mata() {
        dm.AtribuiDb(nullptr, nullptr);
        xml->FechaBancoDeDados();
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Rollback();
        db.Close();
        Reabre();
    }

    std::vector<NotaXmlListada> Listadas() {
        ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2("12345678000195", QString(), QString());
        std::vector<NotaXmlListada> r = LeNotasListadas(*ds->DataSet());
        dm.FechaQueryGenerico(ds);
        return r;
    }

    // An audit with no note yet; what the deletes leave is collected before
    // a clock runs.
    void Esvazia() {
        for (const char* t : {"AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AUD_12_VINC_PROD", "AUD_11_CADPRODTRIB",
                              "AUD_11_CADPROD", "AUD_04_EMIT_DESTIN", "AUD_120_DISTA"}) {
            db.ExecuteImmediate(QStringLiteral("DELETE FROM ") + QLatin1String(t));
            db.ExecuteImmediate(QStringLiteral("SET GENERATOR GEN_") + QLatin1String(t) + QStringLiteral(" TO 0"));
            db.DefaultTransaction().CommitRetaining();
        }
        db.DefaultTransaction().Commit();
        db.DefaultTransaction().StartTransaction();
        Le();
    }
    // Every note and item read through once.
    void Le() {
        for (const char* t : {"AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AUD_120_DISTA"}) {
            fb::Query q(db, &db.DefaultTransaction());
            q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t));
            q.Open();
        }
        db.DefaultTransaction().CommitRetaining();
    }

    // The run as the page makes it; parar: 0 runs it whole, 1 stops it (a
    // kill) after the notes and the steps before the items' completion, 2
    // after half the notes.
    // With partes, the bytes each piece wrote are printed.
    void Corre(int parar, bool partes = false) {
        std::vector<NotaXmlListada> notas = Listadas();
        if (parar == 2) notas.resize(notas.size() / 2);
        qint64 antes = BytesEscritos();
        const auto parte = [&](const char* nome) {
            const qint64 agora = BytesEscritos();
            if (partes) std::printf("    %-30s %10.1f MB written\n", nome, double(agora - antes) / 1e6);
            antes = agora;
        };
        {
            TransfereXmlNotaEnt run(dm, *xml);
            run.Executa(notas);
        }
        parte("notes and items");
        if (parar == 2) return Mata();
        TransfereXmlNotaEnt::PosEtapas(dm);
        parte("steps after the notes");
        if (parar == 1) return Mata();
        dm.PassaDataEntConfirmItens();
        parte("items' confirmed dates");
        dm.AtribuiCredAdmitidoItens();
        parte("items' admitted credits");
        dm.AtribuiDataBaseAntec();
        parte("items' base dates");
    }

    // A digest of every column of every note and item, in key order.
    QByteArray Resumo() {
        QCryptographicHash h(QCryptographicHash::Sha1);
        for (const char* t : {"AUD_ENT000_NOTAS", "AUD_ENT001_ITENS", "AUD_120_DISTA"}) {
            fb::Query q(db, &db.DefaultTransaction());
            q.setUniDirectional(true);
            q.setSql(QStringLiteral("SELECT * FROM ") + QLatin1String(t) + QStringLiteral(" ORDER BY CODIGO"));
            for (q.Open(); !q.Eof(); q.Next())
                for (int i = 0; i < q.FieldCount(); ++i) h.addData((q.Fields(i).AsString() + QLatin1Char('|')).toUtf8());
        }
        db.DefaultTransaction().CommitRetaining();
        return h.result().toHex().left(16);
    }
};

// One measured piece: the figures between Comeca and Termina.
struct Medida {
    Base& b;
    QElapsedTimer relogio;
    qint64 bytes = 0, tamanho = 0;
    Registros antes;
    explicit Medida(Base& base) : b(base) {
        antes = LeRegistros(b.db);
        tamanho = QFileInfo(b.arquivo).size();
        bytes = BytesEscritos();
        relogio.start();
    }
    void Mostra(const char* rotulo, benchmark::State& state, const std::string& chave) {
        const double s = double(relogio.nsecsElapsed()) / 1e9;
        const qint64 escritos = BytesEscritos() - bytes;
        const qint64 arquivo = QFileInfo(b.arquivo).size();
        const Registros r = LeRegistros(b.db);
        std::printf("%-34s %8.2f s %10.1f MB written  file +%8.1f MB (%.1f MB)  x%-6.2f ins %lld upd %lld "
                    "(items %lld notes %lld) backouts %lld purges %lld expunges %lld\n",
                    rotulo, s, double(escritos) / 1e6, double(arquivo - tamanho) / 1e6, double(arquivo) / 1e6,
                    double(escritos) / double(arquivo), static_cast<long long>(r.insercoes - antes.insercoes),
                    static_cast<long long>(r.alteracoes - antes.alteracoes),
                    static_cast<long long>(r.itensAlterados - antes.itensAlterados),
                    static_cast<long long>(r.notasAlteradas - antes.notasAlteradas),
                    static_cast<long long>(r.desfeitas - antes.desfeitas),
                    static_cast<long long>(r.purgas - antes.purgas), static_cast<long long>(r.expurgos - antes.expurgos));
        std::fflush(stdout);
        state.counters[chave + "_s"] = s;
        state.counters[chave + "_MB"] = double(escritos) / 1e6;
        state.counters[chave + "_x"] = double(escritos) / double(arquivo);
        state.counters[chave + "_upd"] = double(r.alteracoes - antes.alteracoes);
    }
};

// The first reading after a run, on a new attachment (the run's attachment
// reconnected), and what it writes collecting the versions left behind.
void PrimeiraLeitura(Base& b, benchmark::State& state, const std::string& chave) {
    b.Mata();
    Medida m(b);
    b.Le();
    m.Mostra("  first read after it", state, chave + "_leitura");
}

void Escritas(benchmark::State& state) {
    Base& b = bench::Unico<Base>();
    if (!b.ok) {
        state.SkipWithError("store did not open");
        return;
    }
    for (auto _ : state) {
        std::printf("%d notes x %d items, forced writes on\n", kNotas, kItens);
        b.Esvazia();
        {
            Medida m(b);
            b.Corre(0, true);
            m.Mostra("transfer", state, "transf");
        }
        PrimeiraLeitura(b, state, "transf");
        const QByteArray inteira = b.Resumo();
        {
            Medida m(b);
            b.Corre(0);
            m.Mostra("repeat, nothing new", state, "repete");
        }
        PrimeiraLeitura(b, state, "repete");
        const QByteArray repetida = b.Resumo();

        b.Esvazia();
        b.Corre(1);
        {
            Medida m(b);
            b.Corre(0, true);
            m.Mostra("repeat after a kill before items", state, "morto");
        }
        PrimeiraLeitura(b, state, "morto");
        const QByteArray morta = b.Resumo();

        b.Esvazia();
        b.Corre(2);
        {
            Medida m(b);
            b.Corre(0);
            m.Mostra("repeat after a kill at half notes", state, "metade");
        }
        PrimeiraLeitura(b, state, "metade");
        const QByteArray metade = b.Resumo();
        std::printf("digest of notes, items and distances: transfer %s, repeat %s, after kill %s, after half %s\n",
                    inteira.constData(), repetida.constData(), morta.constData(), metade.constData());
        std::fflush(stdout);
        if (repetida != inteira || morta != inteira) state.SkipWithError("a run again changed the rows");
    }
}
BENCHMARK(Escritas)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
