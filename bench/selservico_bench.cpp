// The audit selection window's bulk writes against a bare loop of the same
// inserts, in the same run and on the same application database (built by
// its schema builder): the ZUF takeover of 1,000 taxpayers with three
// exercises each, and the company file of one company with 200
// establishments of 10 exercises each, exported and imported. The bare loops
// run one literal INSERT per row in one transaction with keys counted by
// hand, so the difference is the window's checks, key procedures and
// command building. The export is set beside the same reads and file
// without the window.
#include "AplicacaoBench.h"
#include "common/TFrMensBrevanton2.h"
#include "audit/TFrSelServico.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <memory>

namespace {

// Writes the same rows through the window and through plain SQL, so that each pair of timings can
// be compared. The benchmarks share one database and one window, taken from base(). Each write
// benchmark empties the audit tables with the clock stopped before every pass. The export
// benchmarks fill them once and then only read. The window's import reads the file that its export
// left in the shared folder, so the export has to run first.
constexpr int kContribuintes = 1000;
constexpr int kEstabs = 200;
constexpr int kExercicios = 10;
const QString kEmpresa = QStringLiteral("12345678000195");

struct Base : AplicacaoBench {
    // Being a member of the derived struct, the window is destroyed before the inherited db and
    // dm, whose addresses it works with.
    std::unique_ptr<TFrSelServico> w;
    Base() {
        TFrMensBrevanton2::DefineRelator([](const QString&, const QStringList&, const QString&) {});
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO ZUF_CONTRIB_INSCRITO (INSCRICAO, CNPJ_BASE, CNPJ_FILIAL, CNPJ_DIG, NOME, FANTASIA, "
            "END_LOGRAD_TIPO, END_LOGRAD_NOME, END_NUMERO, END_BAIRRO, END_CEP, END_MUNICIPIO, END_UF, CODIGOIMP) "
            "VALUES (290000000 + :I, 10000000 + :I, '1', '9', 'CONTRIBUINTE ' || :I, 'FANTASIA', 'RUA', 'UM', '10', "
            "'CENTRO', '77000000', 'PALMAS', 'TO', 1); I = I + 1; END END")
                                .arg(kContribuintes));
        db.DefaultTransaction().CommitRetaining();
        // The window's module gets the same connection and transaction that Insere and Limpa use,
        // so both sides work in one transaction context.
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        w = std::make_unique<TFrSelServico>();
        w->AtribuiModuloConsultas(&dm);
        w->IniciaSelecao();
    }
    // Deletes from the exercises up to the companies, so that no row is left pointing to a deleted
    // parent. The seeded taxpayers stay, since each ZUF pass takes them over again.
    void Limpa() {
        for (const char* t : {"AUD_03_PERIODO", "AUD_02_ESTAB", "AUD_01_EMPRESA"})
            db.ExecuteImmediate(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        db.DefaultTransaction().CommitRetaining();
    }
    // Literal inserts, one statement each, committed once.
    void Insere(const QStringList& comandos) {
        fb::Query q(db, &db.DefaultTransaction());
        for (const QString& c : comandos) {
            q.Close();
            q.setSql(c);
            q.ExecSQL();
        }
        q.Close();
        // The commit is part of the measured time. If a statement throws, this line is not reached
        // and the rows before it are not committed.
        db.DefaultTransaction().CommitRetaining();
    }
};

// Every call must give the same object: ImportaPelaJanela looks for its file in the folder where
// ExportaPelaJanela wrote it.
Base& base() {
    return bench::Unico<Base>();
}

// The key goes in as a bare number and the name between quotes without escaping, so names passed
// here must hold no apostrophe.
QString Empresa(const QString& chave, const QString& nome) {
    return QStringLiteral("INSERT INTO AUD_01_EMPRESA ( CODIGO, NOME, FANTASIA, INSCRICAO ) VALUES ( ") + chave +
           QStringLiteral(", '") + nome + QStringLiteral("', 'FANTASIA', 290000001 )");
}
// The company's key also fills the CNPJ column, so the 200 establishments of the company file
// share one CNPJ and differ by CODIGO.
QString Estab(const QString& codigo, const QString& empresa) {
    return QStringLiteral("INSERT INTO AUD_02_ESTAB ( CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, "
                          "END_LOGRAD_NOME, END_NUMERO, END_COMPLEM, END_BAIRRO, END_DISTRITO, END_MUNICIPIO, END_CEP, "
                          "END_UF ) VALUES ( ") +
           codigo + QStringLiteral(", ") + empresa +
           QStringLiteral(", 'ESTABELECIMENTO', '290000001', '") + empresa +
           QStringLiteral("', 'RUA', 'UM', '10', '', 'CENTRO', NULL, 'PALMAS', '77000000', 'TO' )");
}
// The year fills all three %3 places: codigo 7, estab 3 and ano 2016 give 7, 3, '2016',
// '01/01/2016', '12/31/2016'. The dates are written month first, as Firebird reads dates with
// slashes.
QString Exercicio(int codigo, const QString& estab, int ano) {
    return QStringLiteral("INSERT INTO AUD_03_PERIODO ( CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL ) VALUES ( %1, %2, "
                          "'%3', '01/01/%3', '12/31/%3' )")
        .arg(codigo)
        .arg(estab)
        .arg(ano);
}

// ------------------------------------------------------------ ZUF takeover

void ZufNua(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        state.PauseTiming();
        b.Limpa();
        state.ResumeTiming();
        // The statements are built with the clock running, because the window also has to build
        // its commands within its timed call.
        QStringList comandos;
        int chave = 1;
        for (int i = 1; i <= kContribuintes; ++i) {
            // For i = 1 this gives 10000001000109: base 10000001, branch 0001 and digits 09, which
            // the seeded row holds as '1' and '9'. The result serves as key of both the company
            // and its establishment.
            const QString cnpj = QString::number(10000000 + i) + QStringLiteral("000109");
            comandos << Empresa(cnpj, QStringLiteral("CONTRIBUINTE ") + QString::number(i)) << Estab(cnpj, cnpj);
            for (int ano = 2016; ano <= 2018; ++ano) comandos << Exercicio(chave++, cnpj, ano);
        }
        b.Insere(comandos);
    }
    // One company, one establishment and three exercises per taxpayer make 5,000 rows.
    state.counters["linhas"] = kContribuintes * 5;
}

void ZufPelaJanela(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        state.PauseTiming();
        b.Limpa();
        b.w->Button11Click();
        fb::Query* q = b.w->DBGrid5->DataSet();
        // Selection applies to the grid's current row, so the dataset is walked from first to last
        // to mark every taxpayer. This stays outside the timing; only the takeover itself is
        // measured.
        for (q->First(); !q->Eof(); q->Next()) b.w->DBGrid5->setCurrentRowSelected(true);
        state.ResumeTiming();
        b.w->TransportaEmpresasZuf(2016, 2018);
    }
    state.counters["linhas"] = kContribuintes * 5;
}

// ------------------------------------------------------------ company file

QStringList CadastroEmpresa() {
    QStringList comandos{Empresa(kEmpresa, QStringLiteral("EMPRESA GRANDE"))};
    // Exercise keys run on across establishments: the first takes 1 to 10, the second 11 to 20, up
    // to 2,000. Restarting at 1 for each would repeat keys.
    int exercicio = 1;
    for (int e = 1; e <= kEstabs; ++e) {
        comandos << Estab(QString::number(e), kEmpresa);
        for (int a = 0; a < kExercicios; ++a) comandos << Exercicio(exercicio++, QString::number(e), 2010 + a);
    }
    return comandos;
}

QString Arquivo() { return QDir(base().dir.path()).filePath(QStringLiteral("exportaemp.txt")); }

void ArquivoNua(benchmark::State& state) {
    Base& b = base();
    // Built once before the loop, so unlike ZufNua this measures only the execution and commit of
    // 2,201 statements.
    const QStringList comandos = CadastroEmpresa();
    for (auto _ : state) {
        state.PauseTiming();
        b.Limpa();
        state.ResumeTiming();
        b.Insere(comandos);
    }
    state.counters["linhas"] = comandos.size();
}

// The same reads as the export (the company, its establishments, each
// establishment's exercises) and the same file, without checks.
void ExportaNua(benchmark::State& state) {
    Base& b = base();
    b.Limpa();
    b.Insere(CadastroEmpresa());
    // Joins the current row's fields with semicolons behind the record prefix and ends the line
    // with CR LF. It reads only the row the query stands on; moving on is left to the caller.
    auto linha = [](const char* prefixo, fb::Query& q) {
        QStringList campos;
        for (int i = 0; i < q.FieldCount(); ++i) campos << q.Fields(i).AsString();
        return QLatin1String(prefixo) + campos.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    };
    for (auto _ : state) {
        QString texto;
        fb::Query e(b.db, &b.db.DefaultTransaction());
        e.setSql(QStringLiteral("SELECT CODIGO, NOME, FANTASIA, INSCRICAO FROM AUD_01_EMPRESA WHERE CODIGO = ") + kEmpresa);
        e.Open();
        texto += linha("01->", e);
        e.Close();
        fb::Query es(b.db, &b.db.DefaultTransaction());
        es.setSql(QStringLiteral("SELECT * FROM AUD_02_ESTAB WHERE CODEMPRESA = ") + kEmpresa);
        fb::Query ex(b.db, &b.db.DefaultTransaction());
        for (es.Open(); !es.Eof(); es.Next()) {
            texto += linha("02->", es);
            // Takes the establishment's key from the first column of SELECT *, so it depends on
            // CODIGO coming first in the table.
            ex.setSql(QStringLiteral("SELECT * FROM AUD_03_PERIODO WHERE CODESTAB = ") + es.Fields(0).AsString());
            for (ex.Open(); !ex.Eof(); ex.Next()) texto += linha("03->", ex);
            ex.Close();
        }
        // The suffix keeps this output apart from the window's file, which the import benchmark
        // reads. The file is closed at the end of each pass, within the timing.
        QFile f(Arquivo() + QStringLiteral(".nu"));
        f.open(QIODevice::WriteOnly);
        f.write(texto.toLatin1());
    }
    state.counters["linhas"] = 1 + kEstabs * (1 + kExercicios);
}

void ExportaPelaJanela(benchmark::State& state) {
    Base& b = base();
    b.Limpa();
    b.Insere(CadastroEmpresa());
    for (auto _ : state) {
        // The answers must be in place before the call, as no user is there to give them: a yes,
        // the file name, then a no. They are set anew for each pass.
        b.dialogos.answerYes().answerSaveFile(Arquivo()).answerNo();
        b.w->ExportaEmpresaTxt(kEmpresa);
    }
    state.counters["linhas"] = 1 + kEstabs * (1 + kExercicios);
}

void ImportaPelaJanela(benchmark::State& state) {
    Base& b = base();
    // When a filter leaves the export out there is no file to read, so the benchmark reports an
    // error instead of timing a failed import.
    if (!QFile::exists(Arquivo())) {
        state.SkipWithError("run the export first");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        b.Limpa();
        b.dialogos.answerOpenFile(Arquivo());
        state.ResumeTiming();
        b.w->Button9Click();
    }
    state.counters["linhas"] = 1 + kEstabs * (1 + kExercicios);
}

}  // namespace

BENCHMARK(ZufNua)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ZufPelaJanela)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ArquivoNua)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportaNua)->Iterations(5)->Unit(benchmark::kMillisecond);
// Registered before ImportaPelaJanela because benchmarks run in registration order by default, and
// the import needs this one's file.
BENCHMARK(ExportaPelaJanela)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportaPelaJanela)->Iterations(5)->Unit(benchmark::kMillisecond);
