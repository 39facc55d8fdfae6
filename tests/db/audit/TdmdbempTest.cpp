/*
 * Drives the audit database module against real Firebird files: one audit is created and prepared
 * for the whole suite, and the tests then damage it, close it and open it again to see what an
 * opening repairs, refuses or leaves alone. The fixture shares the module, the application
 * database and the collected reports through statics. The preparation also reads globals such as
 * servico, ParametrosEmp and the small register's switches, so a test that changes them must put
 * them back. Later tests work on the file as earlier ones left it. The long-path and
 * killed-opening tests use a program folder of their own.
 */
#include "db/audit/TotaisCaixa.h"
#include "GravacaoQueFalha.h"
#include "records/Geralbrevanton.h"
#include "common/TFrMensBrevanton2.h"
#include "db/application/TIbTabFiscalApl.h"
#include "db/application/Tdmdbapl.h"
#include "db/audit/RegistroObjetosAud.h"
#include "db/audit/TIbTabFiscal.h"
#include "db/audit/TInfCmdSql.h"
#include "db/audit/Tdmdbemp.h"
#include "db/query/Tdmarquivos.h"
#include "db/schema/SchemaBuilder.h"
#include "imports/ecf/TIbTabImpTdm.h"
#include "imports/ecf/Tdmecf.h"
#include "imports/nfe/TIbTabDllXmlNfe2.h"
#include "common/TVarDb.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/ForcedWrites.h"
#include "fb/Query.h"
#include "common/Geralbrevanton_4.h"
#include "common/IniAplicacao.h"
#include "ini/IniFile.h"
#include "records/TInfServico.h"
#include "text/Cp1252.h"
#include "ui/ScriptedDialogs.h"

#include "FalhaInjetada.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <functional>
#include <memory>
#include <utility>
#include <ostream>

// These stay outside the unnamed namespace on purpose. QString is a class of the global namespace,
// and the test library's templates find its printers by argument-dependent lookup, which does not
// look into an unnamed namespace.
static std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
static std::ostream& operator<<(std::ostream& os, const QStringList& l) {
    return os << "[" << l.join(QStringLiteral(" | ")).toStdString() << "]";
}
// PrintTo is the hook the test library prefers when it prints a compared value. Without it a
// failed comparison could show a QString as a container of characters.
static void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
static void PrintTo(const QStringList& l, std::ostream* os) { *os << "[" << l.join(QStringLiteral(" | ")).toStdString() << "]"; }

namespace {

using Geralbrevanton::ParametrosEmp;

// ---- a small register of versioned objects for the module's own tests -----

// The program's record of PROC_TESTE_A: version "1", or "2" once the
// program carries a newer text.
bool gVersaoNovaA = false;
// Both records carry the same procedure name and differ in version only. RegistroTeste stores the
// address of the record chosen at that moment, while its builder asks again, so the switch must
// not change between building the register and installing from it.
TInfCmdSqlProced& ProcA() {
    static TInfCmdSqlProced v1(QStringLiteral("1"), QStringLiteral("PROC_TESTE_A"));
    static TInfCmdSqlProced v2(QStringLiteral("2"), QStringLiteral("PROC_TESTE_A"));
    return gVersaoNovaA ? v2 : v1;
}
// Has a version but, in the register below, no builder. It stands for an object the program knows
// of and cannot install.
TInfCmdSqlProced& ProcSemTexto() {
    static TInfCmdSqlProced p(QStringLiteral("5"), QStringLiteral("PROC_TESTE_SEM_TEXTO"));
    return p;
}
// The second argument is the table; the record derives the trigger's name TR_AUD_13_TEF and the
// parameter VERSAO_TR_AUD_13_TEF from it.
TInfCmdSqlTrigger& TriggerT() {
    static TInfCmdSqlTrigger t(QStringLiteral("2"), QStringLiteral("AUD_13_TEF"));
    return t;
}
// What PROC_TESTE_A returns in the program's current text.
int gRetornoA = 10;
int gMontagensA = 0;
// While true, the built text of PROC_TESTE_A names a column that does not exist, so the engine
// refuses it. SetUp turns it off before each test of the suite.
bool gTextoInvalido = false;

// The module calls this to obtain its register, and each call builds it again from the switches
// above. A test can therefore change what the program carries between a closing and the next
// opening.
std::vector<ObjetoVersionadoAud> RegistroTeste() {
    ObjetoVersionadoAud t;
    t.verificacao = QStringLiteral("VerifTriggerTeste");
    t.tipo = TipoObjetoAud::Trigger;
    t.trigger = &TriggerT();
    t.nomeNaMensagem = TriggerT().NomeParam;
    t.separador = QStringLiteral(" \n\n ");
    // The builder writes into the static record and captures nothing, so the entry can be copied
    // and returned freely.
    t.monta = [] {
        TriggerT().Comando = QStringList{QStringLiteral("CREATE OR ALTER TRIGGER TR_AUD_13_TEF FOR AUD_13_TEF"),
                                         QStringLiteral("ACTIVE BEFORE INSERT POSITION 0 AS"), QStringLiteral("BEGIN"),
                                         QStringLiteral("  NEW.TIPO = 'T';"), QStringLiteral("END")};
    };
    ObjetoVersionadoAud a;
    a.verificacao = QStringLiteral("VerifTesteA");
    a.proced = &ProcA();
    a.nomeNaMensagem = ProcA().NomeParam;
    // The separator ends the heading of a failure message. The test of a refused text expects the
    // check's name, the parameter's name and then exactly this blank and two line ends.
    a.separador = QStringLiteral(" \n\n");
    a.monta = [] {
        // The number returned is put into the text when it is built, not when the procedure runs.
        // Changing gRetornoA therefore has no effect on a procedure already installed.
        ++gMontagensA;
        ProcA().Comando = QStringList{QStringLiteral("CREATE OR ALTER PROCEDURE PROC_TESTE_A"),
                                      QStringLiteral("RETURNS ( RT INTEGER ) AS"), QStringLiteral("BEGIN"),
                                      gTextoInvalido ? QStringLiteral("  RT = COLUNA_QUE_NAO_EXISTE;")
                                                     : QStringLiteral("  RT = %1;").arg(gRetornoA),
                                      QStringLiteral("  SUSPEND;"), QStringLiteral("END")};
    };
    // No builder is assigned, so this entry's monta tests as false and the module has to report it
    // instead of installing it.
    ObjetoVersionadoAud s;
    s.verificacao = QStringLiteral("VerifSemTexto");
    s.proced = &ProcSemTexto();
    s.nomeNaMensagem = ProcSemTexto().Nome;
    return {t, a, s};
}

// ---- the application database with its MVA tables --------------------------

const char* const kTabelasMvaApl[] = {"AA0140MVA_VIGENCIA", "AA0141MVA_GR",     "AA0142MVA_SUBGR", "AA0143MVA_ITENS",
                                      "AA0144MVA_SUBITENS", "AA0145MVA_IT_NCM", "AA0146MVA_IT_CEST"};

// Makes an application database with the first tables of the list above. The default of 7 gives
// all of them, and 3 stops before the item tables, which makes a copy fail half way. The returned
// database has no transaction open, so each caller starts the one it hands to the module.
std::unique_ptr<fb::Database> CriaBancoApl(const QString& arquivo, bool comLinhas, int tabelas = 7) {
    fb::ConnectParams p;
    p.databaseName = arquivo;
    p.forcedWrites = 0;  // a test fixture: no waiting for the disk
    auto db = std::make_unique<fb::Database>(p);
    db->Create();
    fb::Transaction& t = db->DefaultTransaction();
    t.StartTransaction();
    schema::SchemaBuilder b(*db, t);
    for (int i = 0; i < tabelas; ++i) b.CreateTable(*TIbTabFiscalApl::DefinicaoTabela(QString::fromLatin1(kTabelasMvaApl[i])));
    // The tables are committed before any row goes in, because Firebird does not let a statement
    // use a table whose creation is still uncommitted.
    b.Commit();
    if (comLinhas) {
        // The codes link the rows: validity period 3 has group 11, which has subgroup 21, then
        // item 31, then subitem 41, NCM 51 and CEST 61. The copy tests look for these same codes
        // in the company tables, so changing one here breaks them.
        const char* linhas[] = {
            "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) VALUES (3, 1, '2019-01-01', NULL, 'Vigência d''água')",
            "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) VALUES (7, 2, '2018-01-01', '2018-12-31', 'Antiga')",
            "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (11, 3, 'Grupo')",
            "INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (21, 11, 'Subgrupo')",
            "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, NCM_ANEXO1) VALUES (31, 21, 'Item', '1.1', '2203')",
            "INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, ITEM_ANEXO1, MVA) VALUES (41, 31, 'Subitem', '1.1.1', 35.75)",
            "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM, ITEM_ANEXO1, CONTROLE) VALUES (51, 31, '22030000', '1.1', 1)",
            "INSERT INTO AA0146MVA_IT_CEST (CODIGO, CODITEM, CEST, OBS, CONTROLE) VALUES (61, 31, '0302100', NULL, 1)",
        };
        // The literals hold accented letters in the source's UTF-8, hence fromUtf8 and not
        // fromLatin1.
        for (const char* l : linhas) {
            const QString sql = QString::fromUtf8(l);
            // A row is inserted only if its table was made. The blank after %1 makes the whole
            // table name match. With three tables, the rows of periods, groups and subgroup go in
            // and the four others are passed over.
            bool criada = false;
            for (int i = 0; i < tabelas; ++i)
                criada |= sql.startsWith(QStringLiteral("INSERT INTO %1 ").arg(QString::fromLatin1(kTabelasMvaApl[i])));
            if (criada) db->ExecuteImmediate(sql);
        }
    }
    // Without rows there may be no transaction left open after the builder's commit, so the commit
    // is asked for only when one is active.
    if (t.InTransaction()) t.Commit();
    return db;
}

// ---- helpers ------------------------------------------------------------------

QString Escalar(Tdmdbemp& m, const QString& sql) {
    // Returns the first field of the first row as text. A query without rows gives "<nenhuma>",
    // which keeps a missing row apart from an empty or null value.
    fb::Query q(m.db, &m.tr);
    q.setSql(sql);
    q.Open();
    q.First();
    const QString v = q.Eof() ? QStringLiteral("<nenhuma>") : q.Fields(0).AsString();
    q.Close();
    return v;
}

QStringList Coluna(Tdmdbemp& m, const QString& sql) {
    // Gives one text per row with the fields joined by a bar. A null shows as nothing between two
    // bars, as in "3|1|01/01/2019||...", so a query that must tell null from empty has to ask for
    // it in SQL.
    fb::Query q(m.db, &m.tr);
    q.setSql(sql);
    q.Open();
    QStringList r;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList campos;
        for (int i = 0; i < q.FieldCount(); ++i) campos << q.Fields(i).AsString();
        r << campos.join(QLatin1Char('|'));
    }
    q.Close();
    return r;
}

int Contagem(Tdmdbemp& m, const QString& tabela) {
    // The argument is pasted after FROM, so a caller may add a condition to the table's name, as
    // in "PARAMETROS WHERE NOME = 'RUIM'".
    return Escalar(m, QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
}

// Sum of the format versions of every table: any ALTER TABLE raises it.
int FormatosTabelas(Tdmdbemp& m) {
    // The system flag leaves the engine's own tables out. The sum is of use only when compared
    // with an earlier one on the same file.
    return Escalar(m, QStringLiteral("SELECT SUM(RDB$FORMAT) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0")).toInt();
}

// 1-based position of a column, 0 when missing.
int Posicao(Tdmdbemp& m, const QString& tabela, const QString& coluna) {
    // The catalogue counts positions from 0, so a column stored at 0 is returned as 1 and 0 is
    // free to mean that the column is missing.
    const QString v = Escalar(m, QStringLiteral("SELECT RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS WHERE "
                                                "RDB$RELATION_NAME = '%1' AND RDB$FIELD_NAME = '%2'")
                                     .arg(tabela, coluna));
    return v == QLatin1String("<nenhuma>") ? 0 : v.toInt() + 1;
}

// A column that does not exist also gives false, because the query then returns "<nenhuma>". An
// expectation of false does not prove by itself that the column is there.
bool NotNull(Tdmdbemp& m, const QString& tabela, const QString& coluna) {
    return Escalar(m, QStringLiteral("SELECT COALESCE(RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS WHERE "
                                     "RDB$RELATION_NAME = '%1' AND RDB$FIELD_NAME = '%2'")
                          .arg(tabela, coluna)) == QLatin1String("1");
}

// The program's text files are decoded as Windows-1252, so accents compare correctly. A missing
// file gives a marker text, which makes the failed comparison say what happened.
QString LeArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<sem arquivo>");
    return text::Cp1252::decode(f.readAll());
}

// The forced-writes flag of the file's header, read through a connection of
// its own. Asked of the engine's header, not of its monitoring tables,
// which refuse a database whose path is longer than 255 characters.
int GravacaoForcada(const QString& arquivo) {
    fb::ConnectParams p;
    p.databaseName = arquivo;
    fb::Database d(p);
    d.Open();
    // Returned as 0 or 1 so that the fixture can use -1 for "not read yet".
    const int v = fb::ForcedWrites(d) ? 1 : 0;
    d.Close();
    return v;
}

// The payment documents as an older file has them: no key column, no
// primary key, no generator and no key procedure.
void TiraChaveDae(Tdmdbemp& m) {
    // The constraint's name is looked up instead of assumed. Catalogue names can come padded with
    // blanks, hence the trim before the name is pasted into the next statement.
    const QString pk = Escalar(m, QStringLiteral("SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS WHERE "
                                                 "RDB$RELATION_NAME = 'AUD000_DAE' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"))
                           .trimmed();
    // The order matters: the engine refuses to drop a column that a primary key still uses.
    m.EnviaComandoDb(QStringLiteral("ALTER TABLE AUD000_DAE DROP CONSTRAINT ") + pk);
    m.EnviaComandoDb(QStringLiteral("ALTER TABLE AUD000_DAE DROP CODIGO"));
    // The procedure goes before the generator it draws from, since an object in use by another
    // cannot be dropped.
    m.EnviaComandoDb(QStringLiteral("DROP PROCEDURE PROC_GEN_AUD000_DAE"));
    m.EnviaComandoDb(QStringLiteral("DROP GENERATOR GEN_AUD000_DAE"));
}

// Three parallel lists with one entry per failure report: the same index gives a report's message,
// its lines and its detail.
struct Relatos {
    QStringList mensagens;
    QList<QStringList> linhas;
    QStringList detalhes;
};

// ---- the suite: one audit database, created and prepared once ---------------

class AuditDatabaseModule : public ::testing::Test {
protected:
    // The order is part of the setup: folders and seeds, then dialogs and the reporter, the
    // application database, the service in hand, and last the module, whose first opening reads
    // all of them.
    static void SetUpTestSuite() {
        pasta = new testsupport::ProgramFolder;
        // No seed files at all, installed or in the program folder: the
        // built-in rows are the ones checked.
        semSementes = new testsupport::TempFolder;
        // An empty folder takes the place of the installed seeds, so rows found in the tables can
        // come only from the program or from fill files that a test writes.
        Geralbrevanton::DefinePastaSementesInstaladas(semSementes->path());
        DadosNaPastaAplicacao = true;
        dialogos = new ui::ScriptedDialogs;
        escopo = new ui::DialogsScope(*dialogos);
        relatos = new Relatos;
        // Failure reports land in the lists instead of a window. The callback reaches them through
        // the static pointer, so it must be withdrawn before that pointer is deleted.
        TFrMensBrevanton2::DefineRelator([](const QString& m, const QStringList& l, const QString& d) {
            relatos->mensagens << m;
            relatos->linhas << l;
            relatos->detalhes << d;
        });
        // The suite owns the raw pointer from here on and deletes it in TearDownTestSuite, after
        // the module that reads through it.
        apl = CriaBancoApl(pasta->file(QStringLiteral("APL.GDB")), true).release();
        // Stays open for the whole suite, because the module is given this transaction to read the
        // application tables with.
        apl->DefaultTransaction().StartTransaction();

        // The shared record decides which file is opened: the CNPJ and the year of the start date
        // give AUD12345678000195_2020.GDB. It is cleared first so that nothing set by other tests
        // in the same process remains.
        servico.Limpa();
        servico.Empresa.nome = QStringLiteral("COMERCIO ALFA");
        servico.Estab.CNPJ = QStringLiteral("12345678000195");
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("123456789");
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2020");

        modulo = NovoModulo();
        // Besides collecting the announced steps, this reads the file's flag at the start of the
        // procedures step. The test for a negative value keeps the reading of the first opening
        // when the step is announced again later.
        modulo->MensagemAguarde = [](const QString& t) {
            passos << t;
            if (t == QLatin1String("Verifica procedures da empresa") && gravacaoDurante < 0)
                gravacaoDurante = GravacaoForcada(modulo->NomeCompletoBancoDeDados());
        };
        // The result is kept and not asserted here, so that a failed first opening shows as a
        // failure of the first test.
        primeiraAbertura = modulo->PreparaBancoDeDados();
        // Copied at once, because the module's own list is changed by later openings.
        etapasPrimeira = modulo->EtapasNaoExecutadas;
        if (primeiraAbertura) {
            // Read through a separate connection while the module is still connected, so it shows
            // what the file holds at the moment it is handed out.
            gravacaoDepois = GravacaoForcada(modulo->NomeCompletoBancoDeDados());
            gravacaoModulo = fb::ForcedWrites(modulo->db);
            // The tests below start from the file as its closing left it,
            // opened again.
            modulo->FechaBancoDeDados();
            modulo->PreparaBancoDeDados();
        }
    }

    // The module goes first because it uses the application database, and the reporter is
    // withdrawn before its lists are deleted. The program folder goes after the databases inside
    // it are closed.
    static void TearDownTestSuite() {
        delete modulo;
        modulo = nullptr;
        apl->DefaultTransaction().Rollback();
        delete apl;
        TFrMensBrevanton2::DefineRelator({});
        delete relatos;
        delete escopo;
        delete dialogos;
        servico.Limpa();
        delete pasta;
        Geralbrevanton::DefinePastaSementesInstaladas(QString());
        delete semSementes;
    }

    // Needs the application database already open with its transaction started. The small register
    // takes the place of the program's own, so an opening installs one trigger and one procedure
    // and reports the third entry.
    static Tdmdbemp* NovoModulo() {
        auto* m = new Tdmdbemp;
        m->AtribuiBancoAplicacao(apl, &apl->DefaultTransaction());
        m->RegistroObjetos = RegistroTeste;
        m->MensagemAguarde = [](const QString& t) { passos << t; };
        return m;
    }

    // Gives each test empty report lists and a prepared database. The reopening lets a test end
    // with the module closed, as several do.
    void SetUp() override {
        relatos->mensagens.clear();
        relatos->linhas.clear();
        relatos->detalhes.clear();
        // Reset before the reopening below, which would otherwise fail on the refused text that an
        // earlier test left switched on.
        gTextoInvalido = false;
        if (!modulo->BancoPreparado()) ASSERT_TRUE(modulo->PreparaBancoDeDados()) << modulo->MensagemFalha;
    }

    static Tdmdbemp& M() { return *modulo; }

    static inline testsupport::ProgramFolder* pasta = nullptr;
    static inline testsupport::TempFolder* semSementes = nullptr;
    static inline ui::ScriptedDialogs* dialogos = nullptr;
    static inline ui::DialogsScope* escopo = nullptr;
    static inline Relatos* relatos = nullptr;
    static inline fb::Database* apl = nullptr;
    static inline Tdmdbemp* modulo = nullptr;
    static inline bool primeiraAbertura = false;
    static inline QStringList etapasPrimeira;
    // Grows over the whole suite. A test that looks for the steps of one opening clears it just
    // before that opening.
    static inline QStringList passos;
    // Forced writes of the new file while it was prepared, after it was
    // handed out, and as the module's own connection works.
    static inline int gravacaoDurante = -1;
    // Both negative markers stay as they are if the first opening fails, so the expectations on
    // them fail too.
    static inline int gravacaoDepois = -1;
    static inline bool gravacaoModulo = false;
};

// Judges the first opening, which ran in SetUpTestSuite. What that opening left is read from the
// statics, and the rest from the file as reopened.
TEST_F(AuditDatabaseModule, OpeningANewAuditCreatesThePreparedFileWithItsSummaries) {
    ASSERT_TRUE(primeiraAbertura);
    EXPECT_TRUE(M().BancoPreparado());
    const QString arquivo = M().NomeCompletoBancoDeDados();
    EXPECT_TRUE(QFileInfo::exists(arquivo)) << arquivo;
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("AUD12345678000195_2020.GDB"), Qt::CaseInsensitive)) << arquivo;

    // Built and prepared without waiting for the disk, handed out writing
    // through to it, also on the module's own connection.
    EXPECT_EQ(gravacaoDurante, 0);
    EXPECT_EQ(gravacaoDepois, 1);
    EXPECT_TRUE(gravacaoModulo);

    // Steps announced in order.
    const QStringList esperados{QStringLiteral("Prepara Banco De Dados Xml"), QStringLiteral("Prepara Banco De Dados Tdm"),
                                QStringLiteral("Adapta Banco De Dados da empresa"),
                                QStringLiteral("Preenche tabelas Banco De Dados da empresa"),
                                QStringLiteral("Verifica procedures da empresa")};
    // Each search starts after the place of the step found before, so the steps must appear in
    // this order while others may stand between them. A step not found gives -1, which is below
    // the start and fails.
    int de = 0;
    for (const QString& e : esperados) {
        const int i = passos.indexOf(e, de);
        EXPECT_GE(i, de) << e;
        de = i + 1;
    }

    // The three summary files hold the same three lines (no service order).
    const QString pastaEmp = servico.PastaEmpresa();
    const QString esperado = QStringLiteral("CONTRIBUINTE: COMERCIO ALFA\r\nCNPJ: 12345678000195\r\n"
                                            "INSCRIÇÃO ESTADUAL: 123456789\r\n");
    EXPECT_EQ(LeArquivo(MontaCaminho(pastaEmp, QStringLiteral("dados_12345678000195.txt"))), esperado);
    EXPECT_EQ(LeArquivo(MontaCaminho(pastaEmp, QStringLiteral("COMERCIO ALFA.txt"))), esperado);
    EXPECT_EQ(LeArquivo(MontaCaminho(servico.DiretorioDadosAplicacao(), QStringLiteral("012345678_COMERCIO ALFA.txt"))),
              esperado);
    EXPECT_TRUE(QDir(MontaCaminho(pastaEmp, QStringLiteral("PASTAS"))).exists());

    // The NF-e XML store's tables were added to the same file.
    for (const QString& t : IbTabDllXmlNfe2().TabEsperadas) EXPECT_TRUE(fb::catalog::TableExists(M().db, t)) << t;
    // The store was opened (adapted, its views made) and closed again.
    for (const char* v : {"VIEW_TABNOTAS", "VIEW_TABPRODS", "VIEW_ICMSPRODS"})
        EXPECT_TRUE(fb::catalog::ViewExists(M().db, QLatin1String(v))) << v;
    // The XML store works on the audit's own file, so its module must hold no connection once the
    // preparation is over, while its record goes on naming that file.
    EXPECT_FALSE(Dmxmlfb2().BancoConectado());
    EXPECT_EQ(VarDbImpXML2.NomeArquivo.toUpper(), QStringLiteral("AUD12345678000195_2020.GDB"));
    // So were the ECF store's 22 tables, its record pointed at the audit in
    // hand and its module closed again.
    for (const QString& t : IbTabImpTdm().TabEsperadas) EXPECT_TRUE(fb::catalog::TableExists(M().db, t)) << t;
    EXPECT_EQ(IbTabImpTdm().TabEsperadas.size(), 22);
    EXPECT_FALSE(dmecf().BancoConectado());
    EXPECT_EQ(VarDbImpEcf.arquivo.toUpper(), QStringLiteral("AUD12345678000195_2020.GDB"));
    EXPECT_EQ(VarDbImpEcf.cnpj, QStringLiteral("12345678000195"));
    EXPECT_EQ(VarDbImpEcf.ano, QStringLiteral("2020"));
    QStringList tabelas;
    M().ListaTabelas(tabelas);
    EXPECT_TRUE(tabelas.contains(QStringLiteral("PARAMETROS")));
    // No table of the engine's catalogue may appear in the module's list.
    for (const QString& t : tabelas) EXPECT_FALSE(t.startsWith(QStringLiteral("RDB$"))) << t;
}

// Every opening leaves the cash day totals of models 1 and 3 built and in
// use, a row a day: two receipts typed on one day since the last opening
// made one for each model.
TEST_F(AuditDatabaseModule, EachOpeningLeavesTheCashDayTotalsInUseWithARowADay) {
    // The call without a number asks about model 1, the one below about model 3.
    EXPECT_TRUE(TotaisCaixaEmUso(M().db));
    EXPECT_TRUE(TotaisCaixaEmUso(M().db, 3));
    // Two receipts of 10 and 5 on the same day. Before the reopening each model holds a row for
    // each of them, and afterwards a single row whose value is 15.
    M().EnviaComandoDb(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (901, '2020-03-02', 'A', 10)"));
    M().EnviaComandoDb(QStringLiteral("INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (902, '2020-03-02', 'B', 5)"));
    // Holds the query from FROM onwards, so the count and the sum are asked over the same rows.
    const auto doDia = [](const char* modelo) {
        return QStringLiteral(" FROM AUD_CAIXA_TOTDIA WHERE MODELO = %1 AND DATA = '2020-03-02'").arg(QLatin1String(modelo));
    };
    for (const char* modelo : {"1", "3"})
        EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT COUNT(*)") + doDia(modelo)), QStringLiteral("2")) << modelo;
    ASSERT_TRUE(M().ReabreBancoDeDados());
    EXPECT_TRUE(TotaisCaixaEmUso(M().db));
    EXPECT_TRUE(TotaisCaixaEmUso(M().db, 3));
    for (const char* modelo : {"1", "3"}) {
        EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT COUNT(*)") + doDia(modelo)), QStringLiteral("1")) << modelo;
        EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT SUM(VALOR)") + doDia(modelo)), QStringLiteral("15")) << modelo;
    }
    // Takes the receipts away again so that the tests after this one find no cash movement of its
    // making.
    M().EnviaComandoDb(QStringLiteral("DELETE FROM AUD011_CXRECTO WHERE CODIGO IN (901, 902)"));
}

// Looks at the list kept from the first opening, not at the module's present one, which belongs to
// the reopening that followed.
TEST_F(AuditDatabaseModule, StepsThatBelongToMissingPartsAreReportedAsNotRun) {
    // The object without a text is reported; nothing that ran is (the ECF
    // store's step ran).
    auto contem = [&](const QString& s) {
        // A step counts as listed when its text contains the part asked for, since the full text
        // also carries the reason.
        for (const QString& e : etapasPrimeira)
            if (e.contains(s)) return true;
        return false;
    };
    // The NF-e store opened, with its tables and views (no failure listed).
    EXPECT_FALSE(contem(QStringLiteral("Xml"))) << etapasPrimeira;
    EXPECT_FALSE(contem(QStringLiteral("Banco De Dados Tdm"))) << etapasPrimeira;
    EXPECT_FALSE(contem(QStringLiteral("ECF"))) << etapasPrimeira;
    EXPECT_TRUE(contem(QStringLiteral("PROC_TESTE_SEM_TEXTO"))) << etapasPrimeira;
    EXPECT_FALSE(contem(QStringLiteral("AUD_14_CAD_CFOP"))) << etapasPrimeira;
    EXPECT_FALSE(contem(QStringLiteral("PROC_TESTE_A"))) << etapasPrimeira;
    EXPECT_FALSE(contem(QStringLiteral("MVA"))) << etapasPrimeira;
    // Every step left out must also have been told in the wait window. This relies on no earlier
    // test having cleared the collected steps.
    for (const QString& e : etapasPrimeira) EXPECT_TRUE(passos.contains(QStringLiteral("NÃO EXECUTADA: ") + e)) << e;
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'PROC_TESTE_SEM_TEXTO'")),
              QStringLiteral("0"));
    // A version recorded for an object that was not installed would make later openings take it as
    // present, so there must be none.
    EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("1"), QStringLiteral("VERSAO_PROC_TESTE_SEM_TEXTO")), QString());
}

// Compares the rows the program carries itself, since neither seed nor fill files exist. A change
// to a built-in row has to be made here too.
TEST_F(AuditDatabaseModule, ANewDatabaseReceivesItsDefaultRows) {
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT CODIGO, DESCRICAO FROM AUD_ENT106_PASSOU_MVA ORDER BY CODIGO")),
              (QStringList{QStringLiteral("1|Foi atribuido um codigo de MVA"), QStringLiteral("2|Item sem código de MVA"),
                           QStringLiteral("3|Não cabe antecipar embora tenha MVA"),
                           QStringLiteral("4|MVA atribuido por ítens do grupo")}));
    // The two configuration rows start at 0. The test on the initial ICMS credit relies on this 0
    // being treated as a value nobody has typed.
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT NOME, VALOR, CONTROLE FROM AA003_CONFIG ORDER BY NOME")),
              (QStringList{QStringLiteral("SALDO CREDOR INICIAL ICMS|0|1"), QStringLiteral("SALDO INICIAL DO CAIXA|0|1")}));
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT CODIGO, DC FROM AUD031_APUICMS_CAT ORDER BY CODIGO")),
              (QStringList{"2|D", "3|D", "6|C", "7|C", "12|X"}));
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT CODIGO, DESCRICAO, CONTACREDORA, CAIXA FROM AUD040_FORMASPGTOS ORDER BY CODIGO")),
              (QStringList{QStringLiteral("1|Sem pagamento||N"), QStringLiteral("2|A vista, em dinheiro||S"),
                           QStringLiteral("3|A vista, em cheque, Banco ...||S"),
                           QStringLiteral("4|A vista, transferencia bancária, Banco ...||S")}));
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT DESCRICAO FROM AUD041_FORMASRCTOS WHERE CODIGO = '1'")),
              QStringLiteral("Sem recebimento"));
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT CODIGO, DESCRICAO FROM AUD090_CADRECEITAS_QZ ORDER BY CODIGO")),
              (QStringList{QStringLiteral("1145|ICMS ANTECIPAÇÃO TRIBUTÁRIA"),
                           QStringLiteral("1187|ICMS SUBST TRIBUTARIA  POR OPERAÇÃO CONT INSCR"),
                           QStringLiteral("2175|ICMS - ANTECIPACAO PARCIAL"),
                           QStringLiteral("2183|ICMS ANTECIPACAO DE DESCREDENCIADOS")}));
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT DESCRICAO FROM VIST_PROC_TIPOS ORDER BY CODIGO")),
              (QStringList{QStringLiteral("Eletronico / DIC"), QStringLiteral("Papel")}));
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT DESCRICAO, DEFERE FROM VIST_PARECER_TIPO ORDER BY CODIGO")),
              (QStringList{QStringLiteral("DEFERIMENTO|S"), QStringLiteral("INdeferimento|S")}));
    EXPECT_EQ(Contagem(M(), QStringLiteral("VIST_SERVIDOR")), 1);
    EXPECT_EQ(Contagem(M(), QStringLiteral("AUD_15_CONVERTE_CFOP")), 298);
    // The five kinds add up to 619 codes: 24 + 230 + 67 + 22 + 276. Only the 67 of kind GR are
    // group headings, which the conversion table must not use.
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT TIPO, COUNT(*) FROM AUD_14_CAD_CFOP GROUP BY TIPO ORDER BY TIPO")),
              (QStringList{"EN|24", "ES|230", "GR|67", "SN|22", "SS|276"}));
    // IS NULL comes back as the text True or False. The heading 1000 has no explanation and the
    // detail code 7949 has one.
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT DESCRICAO, EXPLICACAO IS NULL FROM AUD_14_CAD_CFOP WHERE CODIGO IN (1000, 7949) ORDER BY CODIGO")),
              (QStringList{QStringLiteral("ENTRADAS OU AQUISIÇÕES DE SERVIÇOS DO ESTADO|True"),
                           QStringLiteral("Outra saida de mercadoria ou prestacao de servico nao especificado|False")}));
    // Every pair of the conversion table names detail codes of the register.
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT COUNT(*) FROM AUD_15_CONVERTE_CFOP C WHERE NOT EXISTS (SELECT 1 FROM "
                                          "AUD_14_CAD_CFOP R WHERE R.CODIGO = C.CFOP_ORIGEM AND R.TIPO <> 'GR') OR NOT EXISTS "
                                          "(SELECT 1 FROM AUD_14_CAD_CFOP R WHERE R.CODIGO = C.CFOP_DESTINO AND R.TIPO <> 'GR')")),
              QStringLiteral("0"));
    // One pair checked by value, so a table with its origin and destination exchanged would not
    // pass on its count alone.
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT CFOP_DESTINO FROM AUD_15_CONVERTE_CFOP WHERE CFOP_ORIGEM = 5405")),
              QStringLiteral("1403"));
    // No municipality list in the fill folder: the register stays empty.
    EXPECT_EQ(Contagem(M(), QStringLiteral("AA_010CAD_MUNIC")), 0);

    // Keys handed out after the initial rows follow them.
    EXPECT_EQ(M().ProximoCodigo(QStringLiteral("AUD031_APUICMS_CAT")), 13);
    // The highest initial code is 4, so the generator must hand out 5. Each call draws a number,
    // so asking again would give the next one.
    EXPECT_EQ(M().ProximoCodigo(QStringLiteral("AUD040_FORMASPGTOS")), 5);
}

// The rates depend on the origin: 17 for the home state QZ, 7 for the six states listed below and
// 12 for the others.
TEST_F(AuditDatabaseModule, StatesAndDistancesFollowTheHomeState) {
    EXPECT_EQ(Contagem(M(), QStringLiteral("AA_009CAD_UF")), 27);
    const QStringList ufs = Coluna(M(), QStringLiteral("SELECT SIGLA, ALIQUOTA_INTER FROM AA_009CAD_UF"));
    for (const QString& linha : ufs) {
        const QString sigla = linha.section(QLatin1Char('|'), 0, 0);
        const QString aliq = linha.section(QLatin1Char('|'), 1, 1);
        const QString esperada = sigla == QLatin1String("QZ") ? QStringLiteral("17")
                                 : QStringList{"MG", "PR", "RJ", "RS", "SC", "SP"}.contains(sigla) ? QStringLiteral("7")
                                                                                                     : QStringLiteral("12");
        EXPECT_EQ(aliq, esperada) << sigla;
    }
    const QStringList dist = Coluna(M(), QStringLiteral("SELECT SIGLA_ORIGEM, SIGLA_DESTINO, COD_ITINERARIO, QTE_HORAS FROM AA_011DISTA_UF"));
    // There are 27 states and 26 distances, because AC has none. The row from QZ to itself counts
    // among them, with 24 hours.
    EXPECT_EQ(dist.size(), 26);
    EXPECT_TRUE(dist.contains(QStringLiteral("QZ|QZ|1|24")));
    EXPECT_TRUE(dist.contains(QStringLiteral("AL|QZ|1|36")));
    EXPECT_TRUE(dist.contains(QStringLiteral("SP|QZ|1|60")));
    for (const QString& d : dist) EXPECT_FALSE(d.startsWith(QStringLiteral("AC|"))) << d;
}

// The copy keeps the application's codes instead of drawing new ones, so a link such as group 11
// to period 3 holds in the company tables as well.
TEST_F(AuditDatabaseModule, TheCompanyMvaTablesAreCopiedWithTheApplicationCodes) {
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO FROM AUD_100MVA_VIGENCIA ORDER BY CODIGO")),
              (QStringList{QStringLiteral("3|1|01/01/2019||Vigência d'água"), QStringLiteral("7|2|01/01/2018|31/12/2018|Antiga")}));
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT CODVIGENCIA FROM AUD_101MVA_GR WHERE CODIGO = 11")), QStringLiteral("3"));
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT NCM_ANEXO1 FROM AUD_103MVA_ITENS WHERE CODIGO = 31")), QStringLiteral("2203"));
    // The application stored 35.75; a number read as text comes with a decimal comma.
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT MVA FROM AUD_103MVA_SUBITENS WHERE CODIGO = 41")), QStringLiteral("35,75"));
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT NCM FROM AUD_1031MVA_IT_NCM WHERE CODIGO = 51")), QStringLiteral("22030000"));
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT CEST FROM AUD_1032MVA_IT_CEST WHERE CODIGO = 61")), QStringLiteral("0302100"));
    // A validity period added afterwards gets the code after the highest copied.
    EXPECT_EQ(M().ProximoCodigo(QStringLiteral("AUD_100MVA_VIGENCIA")), 8);
}

// Versions live in the list in memory while the database is open and reach the table when it is
// closed. The first part therefore asks ParametrosEmp and the last part, after a closing, asks
// PARAMETROS.
TEST_F(AuditDatabaseModule, VersionedObjectsAreInstalledAndTheirVersionsWrittenOnClose) {
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT RT FROM PROC_TESTE_A")), QStringLiteral("10"));
    EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("1"), QStringLiteral("VERSAO_PROC_TESTE_A")), QStringLiteral("1"));
    EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("1"), QStringLiteral("VERSAO_TR_AUD_13_TEF")), QStringLiteral("2"));
    // The versions of the two databases are filed under different groups, 1 for the application
    // and 2 for the company, so the group is part of the key.
    EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("1"), QStringLiteral("VERSAO_APL")), servico.VersaoAplPrevista());
    EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("2"), QStringLiteral("VERSAO_EMP")), servico.VersaoEmpPrevista());
    // A procedure whose version is not recorded gets no assumed version.
    EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("1"), QStringLiteral("VERSAO_CAL_ANTEC_TOTAL")), QString());
    // The five dependency rows start in state 0.
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT CODIGO, ESTADO FROM AA_014_DEPEND ORDER BY CODIGO")),
              (QStringList{"1|0", "2|0", "3|0", "4|0", "5|0"}));

    M().FechaBancoDeDados();
    EXPECT_FALSE(M().db.Connected());
    EXPECT_FALSE(M().BancoPreparado());
    ASSERT_TRUE(M().PreparaBancoDeDados());
    // Read from the table after closing and reopening: group 1, the parameter's name and version
    // 1, joined by bars.
    EXPECT_TRUE(Coluna(M(), QStringLiteral("SELECT GRUPO, NOME, VALOR FROM PARAMETROS"))
                    .contains(QStringLiteral("1|VERSAO_PROC_TESTE_A|1")));
}

// Gathers traces that a needless step would change: table formats, row counts, the number of
// indexes and a procedure altered by hand.
TEST_F(AuditDatabaseModule, ASecondOpeningChangesNothing) {
    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados());
    // Replace the installed procedure by hand while its version stays recorded.
    M().EnviaComandoDb(QStringLiteral("CREATE OR ALTER PROCEDURE PROC_TESTE_A RETURNS ( RT INTEGER ) AS BEGIN RT = -1; SUSPEND; END"));
    // Taken after the hand-made change and before the closing, so a difference later can come only
    // from the closing and opening between the two readings.
    const int formatos = FormatosTabelas(M());
    const QStringList contagens{QString::number(Contagem(M(), QStringLiteral("AUD_ENT106_PASSOU_MVA"))),
                                QString::number(Contagem(M(), QStringLiteral("AUD_100MVA_VIGENCIA"))),
                                QString::number(Contagem(M(), QStringLiteral("AA_009CAD_UF"))),
                                QString::number(Contagem(M(), QStringLiteral("AUD_15_CONVERTE_CFOP")))};

    // A repeated index creation changes no table format, so the indexes are counted separately.
    const QString indices = Escalar(M(), QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG = 0"));

    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados());
    EXPECT_EQ(FormatosTabelas(M()), formatos);
    // The ECF store found all its tables and added no index.
    for (const QString& t : IbTabImpTdm().TabEsperadas)
        EXPECT_TRUE(IbTabImpTdm().TabEncontradas.contains(t, Qt::CaseInsensitive)) << t;
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG = 0")), indices);
    EXPECT_EQ((QStringList{QString::number(Contagem(M(), QStringLiteral("AUD_ENT106_PASSOU_MVA"))),
                           QString::number(Contagem(M(), QStringLiteral("AUD_100MVA_VIGENCIA"))),
                           QString::number(Contagem(M(), QStringLiteral("AA_009CAD_UF"))),
                           QString::number(Contagem(M(), QStringLiteral("AUD_15_CONVERTE_CFOP")))}),
              contagens);
    // The hand-made text survives: the current version was not reinstalled.
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT RT FROM PROC_TESTE_A")), QStringLiteral("-1"));
    // A column that the adaptation made nullable must not have been turned back.
    EXPECT_FALSE(NotNull(M(), QStringLiteral("AUD_ENT008_PARCEL_FP"), QStringLiteral("CODIGOFORMA")));
}

// The store's module and its record are global. If another file is open in them, the preparation
// has to move both to the audit, or it would build the store's tables in the wrong database.
TEST_F(AuditDatabaseModule, AnEcfStoreOpenOnAnotherFileIsMovedToTheAuditInHand) {
    testsupport::TempFolder outra;
    // The record is pointed at a file in a folder of its own and the store is really opened there,
    // so a mere change of the record would not be enough to pass.
    VarDbImpEcf.Limpa();
    VarDbImpEcf.diretorio = outra.path();
    VarDbImpEcf.arquivo = QStringLiteral("OUTRA.FDB");
    VarDbImpEcf.usuario = QStringLiteral("SYSDBA");
    ASSERT_TRUE(dmecf().AbreBancoDeDados());
    // A table missing from the audit shows where the preparation's store opened.
    for (const char* c : {"DROP PROCEDURE PROC_GEN_A113_REGE13", "DROP GENERATOR GEN_A113_REGE13", "DROP TABLE A113_REGE13"})
        M().EnviaComandoDb(QString::fromLatin1(c));
    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
    EXPECT_TRUE(fb::catalog::TableExists(M().db, QStringLiteral("A113_REGE13")));
    EXPECT_EQ(VarDbImpEcf.arquivo.toUpper(), QStringLiteral("AUD12345678000195_2020.GDB"));
    EXPECT_FALSE(dmecf().BancoConectado());
    // Opened on the audit's file: the record now names it and it opens there.
    ASSERT_TRUE(dmecf().AbreBancoDeDados());
    EXPECT_TRUE(dmecf().db.params().databaseName.endsWith(QStringLiteral("AUD12345678000195_2020.GDB"), Qt::CaseInsensitive))
        << dmecf().db.params().databaseName;
    // Closed again, since a later opening or closing of the audit should not meet a second
    // connection left by this test.
    dmecf().FechaBancoDeDados();
}

// Runs one statement on the closed audit file through a connection of its own.
void AlteraArquivoFechado(const QString& arquivo, const QString& sql) {
    fb::ConnectParams p;
    p.databaseName = arquivo;
    fb::Database d(p);
    d.Open();
    // Each call has its own connection and commit. A statement of the next call therefore sees
    // this one finished, even when it creates or drops an object.
    d.ExecuteImmediate(sql);
    d.DefaultTransaction().Commit();
    d.Close();
}

// Four ways for an installed procedure to differ from what the program expects. Each case must end
// with the program's text installed and its version in the parameter list.
TEST_F(AuditDatabaseModule, ARaisedVersionADroppedProcedureOrAMissingVersionReinstall) {
    struct Caso {
        const char* nome;
        const char* sql;  // run on the closed file; empty for none
        // Makes the program carry version 2 in this case; in the others it carries version 1.
        bool versaoNova;
    };
    // The last case turns a version such as 1 into 01. The two are equal as numbers and different
    // as text, and the procedure must still be installed again, so versions are compared as text.
    const Caso casos[] = {
        {"a newer version in the program", "", true},
        {"the procedure dropped by hand", "DROP PROCEDURE PROC_TESTE_A", false},
        {"no version recorded", "DELETE FROM PARAMETROS WHERE NOME = 'VERSAO_PROC_TESTE_A'", false},
        {"the version recorded in another form", "UPDATE PARAMETROS SET VALOR = '0' || VALOR WHERE NOME = 'VERSAO_PROC_TESTE_A'",
         false},
    };
    // Every case gets its own number, from 20 to 23. A procedure left over from the case before
    // would return the previous number and fail.
    int retorno = 20;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = M().NomeCompletoBancoDeDados();
        M().FechaBancoDeDados();  // versions reach PARAMETROS
        // The file is edited only after the closing, which writes the versions in memory to
        // PARAMETROS and would undo an edit made before it.
        if (*c.sql) AlteraArquivoFechado(arquivo, QString::fromLatin1(c.sql));
        gVersaoNovaA = c.versaoNova;
        // The text the program carries now returns another number.
        gRetornoA = retorno;
        ASSERT_TRUE(M().PreparaBancoDeDados());
        EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT RT FROM PROC_TESTE_A")), QString::number(retorno));
        EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("1"), QStringLiteral("VERSAO_PROC_TESTE_A")), ProcA().Versao);
        ++retorno;
    }
    // Back to the program's first text for the other tests.
    gVersaoNovaA = false;
    // The recorded version already matches by now, so the number alone would not bring the first
    // text back. Dropping the procedure below is what forces the new installation.
    gRetornoA = 10;
    M().FechaBancoDeDados();
    AlteraArquivoFechado(M().NomeCompletoBancoDeDados(), QStringLiteral("DROP PROCEDURE PROC_TESTE_A"));
    ASSERT_TRUE(M().PreparaBancoDeDados());
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT RT FROM PROC_TESTE_A")), QStringLiteral("10"));
}

TEST_F(AuditDatabaseModule, ARejectedCreationTextEndsThePreparationWithoutAReadyDatabase) {
    // The procedure has to be missing, because with its version recorded and the object present
    // the module would not send the refused text at all.
    M().EnviaComandoDb(QStringLiteral("DROP PROCEDURE PROC_TESTE_A"));
    gTextoInvalido = true;
    M().FechaBancoDeDados();
    // A failed preparation is told by the return value, with the connection closed, and does not
    // leave this call as an exception.
    EXPECT_FALSE(M().PreparaBancoDeDados());
    EXPECT_FALSE(M().BancoPreparado());
    EXPECT_FALSE(M().db.Connected());
    ASSERT_FALSE(relatos->mensagens.isEmpty());
    // The heading is put together from the register's entry: its check name VerifTesteA, the
    // parameter's name and the separator.
    EXPECT_TRUE(relatos->mensagens.last().startsWith(QStringLiteral("ERRO ROTINA Tdmdbemp::VerifTesteA - VERSAO_PROC_TESTE_A \n\n")))
        << relatos->mensagens.last();
    // The lines of the report carry the text that was refused, so the cause can be read without
    // opening the database.
    EXPECT_TRUE(relatos->linhas.last().join(QLatin1Char('\n')).contains(QStringLiteral("COLUNA_QUE_NAO_EXISTE")));
    // Closing a module that is not connected writes nothing and does not fail.
    M().FechaBancoDeDados();
    // The same file must open once the text is good again, which shows that the failed attempt
    // left nothing in the way.
    gTextoInvalido = false;
    ASSERT_TRUE(M().PreparaBancoDeDados());
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT RT FROM PROC_TESTE_A")), QStringLiteral("10"));
}

TEST_F(AuditDatabaseModule, ACompanyNamedWithASlashOpensAndTheStepsLeftOutAreSaid) {
    // A company name with a slash names its summary by what a file name
    // may hold: the opening goes on.
    struct Restaura {
        // Takes the name when the guard is built and gives it back when the test ends, also when
        // an ASSERT leaves early. The record is shared by the tests that follow.
        QString nome = servico.Empresa.nome;
        ~Restaura() { servico.Empresa.nome = nome; }
    } restaura;
    M().FechaBancoDeDados();
    servico.Empresa.nome = QStringLiteral("ALFA/BETA");
    // This entry point also shows the steps left out in the report window, which is what the
    // second half of the test looks at.
    EXPECT_TRUE(M().AbreBancoAuditoria()) << M().MensagemFalha;
    EXPECT_TRUE(M().BancoPreparado());
    // The slash becomes an underscore. Taken as a path separator it would have called for
    // something named ALFA, which the next line rules out.
    EXPECT_TRUE(QFileInfo::exists(MontaCaminho(servico.PastaEmpresa(), QStringLiteral("ALFA_BETA.txt"))));
    EXPECT_FALSE(QFileInfo::exists(MontaCaminho(servico.PastaEmpresa(), QStringLiteral("ALFA"))));
    for (const QString& d : std::as_const(relatos->detalhes)) EXPECT_FALSE(d.contains(QStringLiteral("ALFA/BETA"))) << d;
    M().FechaBancoDeDados();
    relatos->mensagens.clear();
    relatos->detalhes.clear();

    // A preparation that succeeds shows no failure; the steps it left out
    // are said in the same window: the suite's object without a builder,
    // while the municipality list the folder lacks, said at this run's
    // first opening of the audit, is not said again.
    servico.Empresa.nome = restaura.nome;
    EXPECT_TRUE(M().AbreBancoAuditoria()) << M().MensagemFalha;
    EXPECT_TRUE(M().MensagemFalha.isEmpty());
    ASSERT_FALSE(M().EtapasNaoExecutadas.isEmpty());
    ASSERT_EQ(relatos->mensagens.size(), 1) << relatos->mensagens;
    EXPECT_EQ(relatos->mensagens.last(), Tdmdbemp::kEtapasNaoExecutadas);
    // The module's full text still holds the municipality step, while the detail shown in the
    // window leaves it out, because it was already told once in this run.
    EXPECT_TRUE(M().TextoEtapasNaoExecutadas().contains(QStringLiteral("AA_010CAD_MUNIC")));
    EXPECT_FALSE(relatos->detalhes.last().contains(QStringLiteral("AA_010CAD_MUNIC"))) << relatos->detalhes.last();
    EXPECT_TRUE(relatos->detalhes.last().contains(QStringLiteral("PROC_TESTE_SEM_TEXTO"))) << relatos->detalhes.last();
}

TEST_F(AuditDatabaseModule, ANewFileWhosePreparationFailsIsLeftWritingThroughToTheDisk) {
    // Another establishment, whose audit file does not exist yet; the
    // procedure check refuses its text, so the preparation of the new file fails.
    struct Restaura {
        // Puts back both the CNPJ and the switch, so the next SetUp opens the suite's own audit
        // with a text the engine accepts.
        QString cnpj = servico.Estab.CNPJ;
        ~Restaura() {
            servico.Estab.CNPJ = cnpj;
            gTextoInvalido = false;
        }
    } restaura;
    M().FechaBancoDeDados();
    // Changed only after the closing, since the file's name is derived from this record and the
    // closing still belongs to the first audit.
    servico.Estab.CNPJ = QStringLiteral("98765432000110");
    gTextoInvalido = true;
    EXPECT_FALSE(M().PreparaBancoDeDados());
    const QString arquivo = M().NomeCompletoBancoDeDados();
    // Makes sure that the file looked at next is the new establishment's and not the suite's,
    // whose flag was already on.
    ASSERT_TRUE(arquivo.contains(QStringLiteral("98765432000110"))) << arquivo;
    ASSERT_TRUE(QFileInfo::exists(arquivo)) << arquivo;
    // A new file is filled with the flag off. The failed preparation must still put it on, or
    // later work on this file would not be written through to the disk.
    EXPECT_EQ(GravacaoForcada(arquivo), 1);
}

TEST_F(AuditDatabaseModule, DependencyRowsMissingAreInsertedAloneWithTheirStateLeftAlone) {
    // All rows are set to 1 so that an untouched row can be told from a new one. Row 3 is then
    // deleted and must come back at 0 while the other four keep their 1.
    M().EnviaComandoDb(QStringLiteral("UPDATE AA_014_DEPEND SET ESTADO = 1"));
    M().EnviaComandoDb(QStringLiteral("DELETE FROM AA_014_DEPEND WHERE CODIGO = 3"));
    // Runs the single step on the open database, without a closing and opening around it.
    M().VerifTabDepende();
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT CODIGO, ESTADO FROM AA_014_DEPEND ORDER BY CODIGO")),
              (QStringList{"1|1", "2|1", "3|0", "4|1", "5|1"}));
}

TEST_F(AuditDatabaseModule, ParametersAreWrittenByKeyInOneTransaction) {
    // The other groups as they stand now. The same list must come back after the write, in which
    // only group 4 has something new.
    const QStringList antes = Coluna(M(), QStringLiteral("SELECT GRUPO, NOME, VALOR FROM PARAMETROS WHERE GRUPO <> 4"));
    // Another program writes a row of its own while the module holds the list.
    {
        fb::ConnectParams p = M().db.params();
        p.forcedWrites = -1;
        fb::Database outra(p);
        outra.Open();
        // The module's list in memory knows nothing of this row. A write that emptied the table
        // and filled it from the list would lose it.
        outra.ExecuteImmediate(QStringLiteral("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (4, 'DA_OUTRA', 'mantida')"));
        outra.DefaultTransaction().Commit();
        outra.Close();
    }
    // The apostrophe checks that a value cannot end the SQL text early.
    ParametrosEmp.AtribuiValor(QStringLiteral("4"), QStringLiteral("SDO_INICIAL_CAIXA"), QStringLiteral("d'Ávila"));
    // An empty value is still an entry: its row must be there, holding an empty text and not a
    // null.
    ParametrosEmp.AtribuiValor(QStringLiteral("4"), QStringLiteral("VAZIO"), QString());
    M().GravaParametros();
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT GRUPO, NOME, VALOR FROM PARAMETROS WHERE GRUPO = 4 ORDER BY NOME")),
              (QStringList{QStringLiteral("4|DA_OUTRA|mantida"), QStringLiteral("4|SDO_INICIAL_CAIXA|d'Ávila"),
                           QStringLiteral("4|VAZIO|")}));
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE NOME = 'VAZIO' AND VALOR = ''")),
              QStringLiteral("1"))
        << "an empty value is stored as the empty text";
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT GRUPO, NOME, VALOR FROM PARAMETROS WHERE GRUPO <> 4")), antes);
    // Reading again brings in the other program's row, which until now was only in the table.
    M().LeParametros();
    EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("4"), QStringLiteral("SDO_INICIAL_CAIXA")), QStringLiteral("d'Ávila"));
    EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("4"), QStringLiteral("DA_OUTRA")), QStringLiteral("mantida"));

    // A write that fails after its first statement (GRUPO must be a number;
    // the changed SDO_INICIAL_CAIXA is deleted first) leaves the table as it was.
    ParametrosEmp.AtribuiValor(QStringLiteral("4"), QStringLiteral("SDO_INICIAL_CAIXA"), QStringLiteral("999"));
    // PARAMETROS takes only a number as group, so the X is refused by the engine after the
    // statements for the changed value have already run.
    ParametrosEmp.AdicionaItem(QStringLiteral("X"), QStringLiteral("RUIM"), QStringLiteral("1"));
    try {
        M().GravaParametros();
        ADD_FAILURE() << "a refused row must raise";
    } catch (const std::exception& e) {
        // The error goes on to the caller with the routine's name in front, on a line of its own.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("ERRO ROTINA Tdmdbemp::GravaParametros\n")));
    }
    // The old value must be back. Had the delete and the insert not shared one transaction with
    // the refused row, it would be gone or show 999.
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT VALOR FROM PARAMETROS WHERE NOME = 'SDO_INICIAL_CAIXA'")),
              QStringLiteral("d'Ávila"));
    EXPECT_EQ(Contagem(M(), QStringLiteral("PARAMETROS WHERE NOME = 'RUIM'")), 0);

    // An emptied list writes nothing: no row is removed for it.
    const int linhas = Contagem(M(), QStringLiteral("PARAMETROS"));
    // An empty list is taken as nothing to write, not as a wish to empty the table. Otherwise a
    // list not yet read would wipe the parameters at the closing.
    ParametrosEmp.Limpa();
    M().GravaParametros();
    EXPECT_EQ(Contagem(M(), QStringLiteral("PARAMETROS")), linhas);
    // Fills the list again from the table, as the tests after this one expect it.
    M().LeParametros();
}

TEST_F(AuditDatabaseModule, TheSummaryNamesTheServiceOrderOfARegistrationOfAnyLength) {
    // The application database module on the application file, with
    // service orders filed under registrations of 9, 12 and 14 digits.
    Tdmdbapl apl;
    // Opens the suite's application file a second time, through a module of its own. The suite's
    // connection to the same file stays open meanwhile.
    fb::ConnectParams p;
    p.databaseName = pasta->file(QStringLiteral("APL.GDB"));
    apl.db.setParams(p);
    apl.db.Open();
    apl.tr.StartTransaction();
    {
        schema::SchemaBuilder b(apl.db, apl.tr);
        // The suite makes only the MVA tables in this file, so the service order tables are added
        // here if they are not there yet.
        for (const char* t : {"OS_ORDEM_DE_SERVICO_1", "OS_ORDEM_DE_SERVICO_2", "OS_CONTRIB_OS"})
            if (!fb::catalog::TableExists(apl.db, QString::fromLatin1(t)))
                b.CreateTable(*TIbTabFiscalApl::DefinicaoTabela(QString::fromLatin1(t)));
    }
    apl.EnviaComando(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
                                    "VALUES (501, '2024-03-05', '2023-01-01', '2023-12-31', 1)"));
    apl.EnviaComando(QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (501, 240000011, 1)"));
    // Orders 502 and 503 belong to registrations of 12 and 14 digits. The first passes what 32
    // bits hold and the second is longer still, so a narrow number type on the way would lose
    // them.
    for (const auto& [numero, inscricao] : {std::pair{502, "123456789012"}, std::pair{503, "12345678901234"}}) {
        apl.EnviaComando(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, "
                                        "CODIGOIMP) VALUES (%1, '2024-03-05', '2023-01-01', '2023-12-31', 1)")
                             .arg(numero));
        apl.EnviaComando(QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (%1, %2, 1)")
                             .arg(numero)
                             .arg(QLatin1String(inscricao)));
    }
    // Declared after the local module and so destroyed before it, which keeps the global pointer
    // from ever naming a module that is already gone.
    struct Restaura {
        Tdmdbapl* modulo = dmdbapl;
        QString inscricao = servico.Estab.INSCRICAOESTADUAL;
        ~Restaura() {
            dmdbapl = modulo;
            servico.Estab.INSCRICAOESTADUAL = inscricao;
        }
    } restaura;
    dmdbapl = &apl;

    const QStringList cabecalho{QStringLiteral("CONTRIBUINTE: COMERCIO ALFA"), QStringLiteral("CNPJ: 12345678000195")};
    // One row per registration: a number that has an order, one that has none, and texts that are
    // not taken as a number at all.
    const struct {
        const char* inscricao;
        int ordem;  // 0: none
        bool contada;  // the wait window says that no order was found
    } casos[] = {
        {"240000011", 501, false},        // digits: the order is found
        {" 240000011 ", 501, false},      // blanks around are not part of it
        {"123456789012", 502, false},     // 12 digits
        {"12345678901234", 503, false},   // 14 digits
        {"999999999999", 0, true},        // digits without an order
        {"", 0, false},                   // none
        {"ISENTO", 0, false},             // letters
        {"24.000.001-1", 0, false},       // a formatted registration
        {"1234567890123456789", 0, false},  // 19 digits
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inscricao);
        servico.Estab.INSCRICAOESTADUAL = QString::fromLatin1(c.inscricao);
        QStringList esperado = cabecalho;
        esperado << QStringLiteral("INSCRIÇÃO ESTADUAL: ") + servico.Estab.INSCRICAOESTADUAL;
        // An order found adds three lines to the summary: its number, its date and its period,
        // with dates in day/month/year form.
        if (c.ordem)
            esperado << QStringLiteral("NUMERO OS1: %1").arg(c.ordem) << QStringLiteral("DATA OS1: 05/03/2024")
                     << QStringLiteral("PERÍODO OS1: 01/01/2023 A 31/12/2023");
        passos.clear();
        EXPECT_EQ(M().MontaResumo(), esperado);
        // The message is expected only when a search really ran and found nothing. A text with
        // letters or punctuation is not searched for, so it gives neither an order nor a message.
        EXPECT_EQ(passos.contains(QStringLiteral("nenhuma OS1 encontrada para a inscrição estadual ") +
                                  QString::fromLatin1(c.inscricao).trimmed()),
                  c.contada)
            << passos;
    }
    EXPECT_TRUE(relatos->mensagens.isEmpty()) << relatos->mensagens;

    // A look-up that cannot run (every query of the module in use) is told,
    // and the summary is written without the orders.
    servico.Estab.INSCRICAOESTADUAL = QStringLiteral("123456789012");
    // The queries count from 1. Each one is left open on a harmless select, so the look-up finds
    // none free.
    for (int i = 1; i <= Tdmdbapl::QtdQueriesGenericas; ++i) {
        apl.Qr(i).SQL().clear();
        apl.Qr(i).SQL() << QStringLiteral("SELECT 1 FROM RDB$DATABASE");
        apl.Qr(i).Open();
    }
    passos.clear();
    EXPECT_EQ(M().MontaResumo(), cabecalho + QStringList{QStringLiteral("INSCRIÇÃO ESTADUAL: 123456789012")});
    // The two kinds of order are looked up separately, and each failure is told once.
    EXPECT_EQ(passos.filter(QStringLiteral("OS1 não pode ser lida: ")).size(), 1) << passos;
    EXPECT_EQ(passos.filter(QStringLiteral("OS2 não pode ser lida: ")).size(), 1) << passos;
    // Freed before the opening below, which looks the orders up again.
    for (int i = 1; i <= Tdmdbapl::QtdQueriesGenericas; ++i) apl.Qr(i).Close();

    // The whole preparation runs for an establishment without registration.
    servico.Estab.INSCRICAOESTADUAL.clear();
    // Goes beyond the summary alone: an empty registration must not stop any step of a complete
    // closing and opening.
    EXPECT_TRUE(M().ReabreBancoDeDados()) << M().MensagemFalha;
    EXPECT_EQ(LeArquivo(MontaCaminho(servico.PastaEmpresa(), QStringLiteral("dados_12345678000195.txt"))),
              QStringLiteral("CONTRIBUINTE: COMERCIO ALFA\r\nCNPJ: 12345678000195\r\nINSCRIÇÃO ESTADUAL: \r\n"));

    apl.tr.Rollback();
}

// The summary on a full disk and in a company folder that refuses: the
// opening goes on, saying among the steps left out the file and the reason,
// the earlier summary whole; then the opening writes it again.
TEST_F(AuditDatabaseModule, ASummaryThatCannotBeWrittenIsSaidTheOpeningGoesOnAndTheEarlierSummaryStays) {
    // This is the summary kept in the company's folder, whose content the helper compares before
    // and after each failure.
    const QString arquivo = MontaCaminho(servico.PastaEmpresa(), QStringLiteral("dados_12345678000195.txt"));
    // The helper sets up each kind of failure and runs the function given here. The function must
    // do one complete opening and return the details that were reported, where the helper looks
    // for the file and the reason.
    gravacaoquefalha::FalhaDitaEArquivoInteiro(arquivo, [&] {
        M().FechaBancoDeDados();
        relatos->mensagens.clear();
        relatos->detalhes.clear();
        EXPECT_TRUE(M().AbreBancoAuditoria()) << M().MensagemFalha;
        // Exactly one window, the one for steps left out. A summary that cannot be written is not
        // a failed opening.
        EXPECT_EQ(relatos->mensagens, QStringList{Tdmdbemp::kEtapasNaoExecutadas});
        return relatos->detalhes;
    });
    QFile::remove(arquivo);
    EXPECT_TRUE(M().AbreBancoAuditoria()) << M().MensagemFalha;
}

TEST_F(AuditDatabaseModule, TheListFormOfTheCommandReportsItsLinesTheTextFormDoesNot) {
    // The form that takes a text only raises the error, and the check below sees that no report
    // was made.
    EXPECT_THROW(M().EnviaComandoDb(QStringLiteral("UPDATE TABELA_QUE_NAO_EXISTE SET X = 1")), std::exception);
    EXPECT_TRUE(relatos->mensagens.isEmpty());
    // The form without an argument runs the lines held in this list. It reports them as they stand
    // and then raises too.
    M().ListaCmd1 = QStringList{QStringLiteral("UPDATE TABELA_QUE_NAO_EXISTE"), QStringLiteral("SET X = 1")};
    try {
        M().EnviaComandoDb();
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("ERRO ROTINA Tdmdbemp::EnviaComandoDb: ")));
    }
    ASSERT_EQ(relatos->mensagens.size(), 1);
    EXPECT_EQ(relatos->linhas.first(), M().ListaCmd1);
    // The transaction goes on.
    M().EnviaComandoDb(QStringLiteral("UPDATE AA003_CONFIG SET CONTROLE = 1"));
}

TEST_F(AuditDatabaseModule, EmptiedTablesAreRefilledAtTheNextOpeningAndOnlyThey) {
    // A table is filled again only when it has no row at all. The payment forms are emptied and
    // return to 4, while the categories keep a single row and stay at 1.
    M().EnviaComandoDb(QStringLiteral("DELETE FROM AUD040_FORMASPGTOS"));
    M().EnviaComandoDb(QStringLiteral("DELETE FROM AUD031_APUICMS_CAT WHERE CODIGO <> 2"));
    M().EnviaComandoDb(QStringLiteral("DELETE FROM AUD_100MVA_VIGENCIA"));
    // Marks a row outside the emptied table. It returns to 'Grupo' because the seven company
    // tables are copied as one set and not one by one.
    M().EnviaComandoDb(QStringLiteral("UPDATE AUD_101MVA_GR SET DESCRICAO = 'mudado'"));
    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados());
    EXPECT_EQ(Contagem(M(), QStringLiteral("AUD040_FORMASPGTOS")), 4);
    EXPECT_EQ(Contagem(M(), QStringLiteral("AUD031_APUICMS_CAT")), 1);
    // An emptied validity table makes all seven tables copied again.
    EXPECT_EQ(Contagem(M(), QStringLiteral("AUD_100MVA_VIGENCIA")), 2);
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT DESCRICAO FROM AUD_101MVA_GR")), QStringLiteral("Grupo"));
}

TEST_F(AuditDatabaseModule, InspectionRegistersComeFromTheFillFolderWhenItHasLines) {
    const QString pastaFill = MontaCaminho(pasta->path(), QStringLiteral("PreencheTabelas"));
    QDir().mkpath(pastaFill);
    // An ASSERT inside a lambda leaves only the lambda. The test itself would go on and show the
    // failure in its later comparisons.
    auto grava = [&](const QString& nome, const QByteArray& conteudo) {
        QFile f(MontaCaminho(pastaFill, nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    };
    // Lines ended by CR alone, LF alone and CR LF.
    grava(QStringLiteral("TabProcTipo.txt"), "Um\rDois\nTr\xEAs\r\n");
    // Two bars separate the description from the flag. The apostrophe must reach the table
    // unharmed.
    grava(QStringLiteral("TabParecerTipo.txt"), "Parecer d'ajuste||N\r\n");
    // A file without any line counts as no file, so this table gets the two built-in categories.
    grava(QStringLiteral("TabProcCateg.txt"), "");
    grava(QStringLiteral("TabServidor.txt"), "JOSE DA SILVA||AUDITOR\r\n");
    // A fill file is read only for a table without rows, and the suite's first opening has already
    // filled these.
    for (const char* t : {"VIST_PROC_TIPOS", "VIST_PARECER_TIPO", "VIST_PROC_CATEG", "VIST_SERVIDOR"})
        M().EnviaComandoDb(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    // Runs the filling step alone on the open database.
    M().PreencheTabelas();
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT DESCRICAO FROM VIST_PROC_TIPOS ORDER BY CODIGO")),
              (QStringList{QStringLiteral("Um"), QStringLiteral("Dois"), QStringLiteral("Três")}));
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT DESCRICAO, DEFERE FROM VIST_PARECER_TIPO")),
              (QStringList{QStringLiteral("Parecer d'ajuste|N")}));
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT DESCRICAO FROM VIST_PROC_CATEG ORDER BY CODIGO")),
              (QStringList{QStringLiteral("Processo Administrativo Fiscal"), QStringLiteral("Cadastro de Contribuintes")}));
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT NOME, CARGO FROM VIST_SERVIDOR")),
              (QStringList{QStringLiteral("JOSE DA SILVA|AUDITOR")}));
    // Without this the fill files would still be there for later tests that expect the built-in
    // rows.
    QDir(pastaFill).removeRecursively();
}

// A fill file whose last line has no end (after LF or CR LF ends) stores
// that line and names it in the step's report in the wait window when its
// form tells it whole, leaves it out and names it when not (a name without
// its post may be a line cut); a whole file reports nothing. A NUL inside a line refuses the file: the step is not
// run and its table stays empty for a later opening.
TEST_F(AuditDatabaseModule, AFillFileCutInItsLastLineStoresItAndNamesItAndANulRefusesTheFile) {
    const QString pastaFill = MontaCaminho(pasta->path(), QStringLiteral("PreencheTabelas"));
    QDir().mkpath(pastaFill);
    const QString arquivo = MontaCaminho(pastaFill, QStringLiteral("TabServidor.txt"));
    const QString semFim = QStringLiteral("linha 3: última linha sem fim de linha: o arquivo pode estar cortado");
    const QString inicio = QStringLiteral("Preenche VIST_SERVIDOR: arquivo ") + arquivo + QStringLiteral(": ");
    const QStringList ambos{QStringLiteral("1|ANA|AUDITORA"), QStringLiteral("2|JOSE DA SIL|X")};
    // One file content with what must be stored and what must be said of it.
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        QString aviso;  // empty: none
        QStringList gravados;
    };
    // An unfinished last line that still has both of its fields is stored with a warning. With one
    // field of two it may have lost its post, so it is left out and the warning says so.
    const Caso casos[] = {
        {"without its end, LF", "ANA||AUDITORA\n\nJOSE DA SIL||X", inicio + semFim, ambos},
        {"without its end, CR LF", "ANA||AUDITORA\r\n\r\nJOSE DA SIL||X", inicio + semFim, ambos},
        {"cut before its post", "ANA||AUDITORA\r\n\r\nJOSE DA SIL",
         inicio + QStringLiteral("linha 3: 1 campo(s) de 2: a linha pode estar incompleta\n") + semFim +
             QStringLiteral("; a linha ficou de fora, as anteriores foram lidas"),
         {QStringLiteral("1|ANA|AUDITORA")}},
        {"whole", "ANA||AUDITORA\r\n\r\nJOSE DA SIL||X\r\n", QString(), ambos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.conteudo);
        f.close();
        M().EnviaComandoDb(QStringLiteral("DELETE FROM VIST_SERVIDOR"));
        passos.clear();
        M().PreencheTabelas();
        // The rows are numbered 1 and 2, so the blank line between them used up no number.
        EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT CADASTRO, NOME, CARGO FROM VIST_SERVIDOR ORDER BY CADASTRO")),
                  c.gravados);
        if (c.aviso.isEmpty())
            EXPECT_TRUE(passos.filter(QStringLiteral("Preenche VIST_SERVIDOR: arquivo")).isEmpty())
                << passos.join('\n').toStdString();
        else
            EXPECT_TRUE(passos.contains(c.aviso)) << passos.join('\n').toStdString();
    }
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The length is given because a NUL would end a plain literal. The first line takes 15 bytes
    // and the second 10, which makes 25, and the NUL is the third byte of its line, as the message
    // says.
    f.write(QByteArray("ANA||AUDITORA\r\nJO\0SE||X\r\n", 25));
    f.close();
    M().EnviaComandoDb(QStringLiteral("DELETE FROM VIST_SERVIDOR"));
    passos.clear();
    // Emptied so that what is found below was said by this filling and not by an opening before
    // it.
    M().EtapasNaoExecutadas.clear();
    M().PreencheTabelas();
    // Not even the good first line is stored. An empty table is what makes a later opening try the
    // file again.
    EXPECT_EQ(Contagem(M(), QStringLiteral("VIST_SERVIDOR")), 0);
    const QString etapa = QStringLiteral("Preenche VIST_SERVIDOR: arquivo ") + arquivo +
                          QStringLiteral(", linha 2: byte NUL na posição 3\ntabela VIST_SERVIDOR não preenchida: será "
                                         "preenchida quando o arquivo for corrigido");
    EXPECT_TRUE(M().EtapasNaoExecutadas.contains(etapa)) << M().EtapasNaoExecutadas.join('\n').toStdString();
    EXPECT_TRUE(passos.contains(QStringLiteral("NÃO EXECUTADA: ") + etapa)) << passos.join('\n').toStdString();
    QDir(pastaFill).removeRecursively();
}

// The fill files an audit's opening reads, each bad in its own way: the
// audit opens, the refusal names the file, the line and the column, the
// table stays empty, and an opening with the file mended fills it. A text
// of exactly its column's width is stored whole.
TEST_F(AuditDatabaseModule, AFillFileReadBadlyLeavesItsTableForAMendedFileAndTheAuditOpens) {
    const QString pastaFill = MontaCaminho(pasta->path(), QStringLiteral("PreencheTabelas"));
    QDir().mkpath(pastaFill);
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);
    // 5 x 1024 x 1024 gives the 5242880 characters that the refusals name.
    const QByteArray cincoMb(5 * 1024 * 1024, 'X');
    // One content for a fill file and the outcome expected of the opening that reads it.
    struct Caso {
        const char* nome;
        QByteArray bytes;    // empty: a folder in the file's place
        QStringList linhas;  // the table's rows after the opening
        QString recusa;      // what the refusal says after the file's name; empty when taken
    };
    // One fill file with its table, the query that shows the rows, a good content with its rows,
    // and the bad or borderline contents to try.
    struct Arquivo {
        const char* nome;
        const char* tabela;
        const char* consulta;
        QByteArray bom;
        QStringList linhasBom;
        std::vector<Caso> casos;
    };
    // Texts of exactly the widths of the name and description columns. One character more must be
    // refused, and these must be stored whole.
    const QString n130(130, QLatin1Char('N')), t200(200, QLatin1Char('T'));
    // Each limit is tried from both sides: 130 and 131 for a name, 200 and 201 for a description.
    // The start of a refusal is compared as it stands, and it may join the file's name with a
    // comma or with a colon depending on the file and the reason.
    const Arquivo arquivos[] = {
        {"TabServidor.txt",
         "VIST_SERVIDOR",
         "SELECT CADASTRO, NOME, CARGO FROM VIST_SERVIDOR ORDER BY CADASTRO",
         "ANA||AUDITORA\r\nBETO||AGENTE\r\n",
         {"1|ANA|AUDITORA", "2|BETO|AGENTE"},
         {
             {"name of exactly its column's width", "ANA||AUDITORA\r\n" + n130.toLatin1() + "||AGENTE\r\n",
              {"1|ANA|AUDITORA", "2|" + n130 + "|AGENTE"}, {}},
             {"name one past its column's width", "ANA||AUDITORA\r\n" + QByteArray(131, 'N') + "||AGENTE\r\n", {},
              ", linha 2: campo 1 (NOME): texto de 131 caracteres, a coluna guarda até 130: "},
             {"name of 200", "ANA||AUDITORA\r\n\r\n" + QByteArray(200, 'N') + "||AGENTE\r\n", {},
              ", linha 3: campo 1 (NOME): texto de 200 caracteres, a coluna guarda até 130: "},
             {"post one past its column's width", "ANA||" + QByteArray(31, 'C') + "\r\n", {},
              ", linha 1: campo 2 (CARGO): texto de 31 caracteres, a coluna guarda até 30: "},
             {"NUL", QByteArray("ANA||AUDITORA\r\nBE\0TO||AGENTE\r\n", 29), {}, ", linha 2: byte NUL na posição 3"},
             {"5 MB line", "ANA||AUDITORA\r\n" + cincoMb + "\r\n", {},
              ", linha 2: campo 1 (NOME): texto de 5242880 caracteres, a coluna guarda até 130: "},
             {"PNG", png, {}, ", linha 3: byte NUL na posição 1"},
             {"a folder in its place", {}, {}, " não pode ser lido"},
             {"last line without its end", "ANA||AUDITORA\r\nBETO||AGEN", {"1|ANA|AUDITORA", "2|BETO|AGEN"}, {}},
         }},
        {"TabProcTipo.txt",
         "VIST_PROC_TIPOS",
         "SELECT DESCRICAO FROM VIST_PROC_TIPOS ORDER BY CODIGO",
         "Um\r\nDois\r\n",
         {"Um", "Dois"},
         {
             {"text of exactly its column's width", "Um\r\n" + t200.toLatin1() + "\r\n", {"Um", t200}, {}},
             {"text one past its column's width", "Um\r\n" + QByteArray(201, 'T') + "\r\n", {},
              ", linha 2: DESCRICAO com 201 caracteres, a coluna guarda até 200: "},
             {"text of 300", QByteArray(300, 'T') + "\r\n", {},
              ", linha 1: DESCRICAO com 300 caracteres, a coluna guarda até 200: "},
             {"5 MB line", cincoMb, {}, ", linha 1: DESCRICAO com 5242880 caracteres, a coluna guarda até 200: "},
             {"PNG", png, {}, ": linha 3: byte NUL na posição 1"},
         }},
        {"TabParecerTipo.txt",
         "VIST_PARECER_TIPO",
         "SELECT DESCRICAO, DEFERE FROM VIST_PARECER_TIPO ORDER BY CODIGO",
         "Deferido||S\r\n",
         {"Deferido|S"},
         {
             {"text of exactly its column's width", t200.toLatin1() + "||N\r\n", {t200 + "|N"}, {}},
             {"text one past its column's width", QByteArray(201, 'T') + "||N\r\n", {},
              ", linha 1: campo 1 (DESCRICAO): texto de 201 caracteres, a coluna guarda até 200: "},
             {"NUL", QByteArray("Defe\0rido||S\r\n", 14), {}, ", linha 1: byte NUL na posição 5"},
             {"a line without the separator", "Deferido||S\r\nSEM SEPARADOR\r\n", {},
              ", linha 2: 1 campo(s), o leiaute pede 2"},
             {"a flag by its first character", "Deferido||NAO\r\n", {"Deferido|N"}, {}},
             {"an empty flag", "Arquivado||\r\n", {"Arquivado|"}, {}},
         }},
    };
    auto grava = [](const QString& caminho, const QByteArray& bytes) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    for (const Arquivo& a : arquivos) {
        const QString tabela = QString::fromLatin1(a.tabela);
        const QString caminho = MontaCaminho(pastaFill, QString::fromLatin1(a.nome));
        // The fixed beginning of a refusal, to which each case adds its own reason.
        const QString etapa = QStringLiteral("Preenche ") + tabela + QStringLiteral(": arquivo ") + caminho;
        const QString fim = QStringLiteral("\ntabela ") + tabela +
                            QStringLiteral(" não preenchida: será preenchida quando o arquivo for corrigido");
        for (const Caso& c : a.casos) {
            SCOPED_TRACE(std::string(a.nome) + ": " + c.nome);
            // The table must be empty, or the opening would not read the file at all.
            M().EnviaComandoDb(QStringLiteral("DELETE FROM ") + tabela);
            // Whatever the case before left goes first, since a folder cannot be made where a file
            // of that name still stands.
            QFile::remove(caminho);
            if (c.bytes.isEmpty()) {
                ASSERT_TRUE(QDir().mkpath(caminho));
            } else {
                // Turns a failed ASSERT inside the lambda into the end of this test, so no case
                // runs on a file that was not written.
                ASSERT_NO_FATAL_FAILURE(grava(caminho, c.bytes));
            }
            M().FechaBancoDeDados();
            // The opening has to succeed in every case; a bad fill file costs only its own table.
            ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
            EXPECT_EQ(Coluna(M(), QString::fromLatin1(a.consulta)), c.linhas);
            // Filtering by the file's path leaves out steps that concern other things, such as the
            // register's entry without a text.
            const QStringList ditas = M().EtapasNaoExecutadas.filter(caminho);
            if (c.recusa.isEmpty()) {
                EXPECT_TRUE(ditas.isEmpty()) << ditas.join('\n');
                // A content that was accepted has nothing to mend.
                continue;
            }
            ASSERT_EQ(ditas.size(), 1) << M().EtapasNaoExecutadas.join('\n');
            // Only the beginning and the end are fixed, because a part of the refused text may
            // stand between them.
            EXPECT_TRUE(ditas.at(0).startsWith(etapa + c.recusa)) << ditas.at(0);
            EXPECT_TRUE(ditas.at(0).endsWith(fim)) << ditas.at(0);
            // The refused line may be 5 MB long, so the message must not repeat it whole.
            EXPECT_LT(ditas.at(0).size(), 1000);
            // The table left empty is filled by an opening with the file mended.
            if (c.bytes.isEmpty()) ASSERT_TRUE(QDir().rmdir(caminho));
            ASSERT_NO_FATAL_FAILURE(grava(caminho, a.bom));
            // The repair needs nothing but an opening. The refused attempt left the table empty,
            // and that alone has the file read again.
            M().FechaBancoDeDados();
            ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
            EXPECT_TRUE(M().EtapasNaoExecutadas.filter(caminho).isEmpty()) << M().EtapasNaoExecutadas.join('\n');
            EXPECT_EQ(Coluna(M(), QString::fromLatin1(a.consulta)), a.linhasBom);
        }
    }
    QDir(pastaFill).removeRecursively();
}

// A new audit whose every fill file is bad opens at its first opening, each
// file named with its line; its second opening, clean, says no repair of a
// key generator, while a generator truly behind its table is still raised
// and said.
TEST_F(AuditDatabaseModule, ANewAuditOpensWithEveryFillFileBadAndItsCleanSecondOpeningRepairsNothing) {
    struct Restaura {
        QString cnpj = servico.Estab.CNPJ;
        // Filled in after the guard is made. The folder is removed even if an ASSERT ends the test
        // half way.
        QString pastaFill;
        ~Restaura() {
            servico.Estab.CNPJ = cnpj;
            QDir(pastaFill).removeRecursively();
        }
    } restaura;
    restaura.pastaFill = MontaCaminho(pasta->path(), QStringLiteral("PreencheTabelas"));
    QDir().mkpath(restaura.pastaFill);
    // One fault per file: a name too long, a description too long, a NUL, a 5 MB line, and content
    // that does not have the two fields asked for. The lengths given keep the NUL bytes inside the
    // arrays.
    const std::pair<const char*, QByteArray> ruins[] = {
        {"TabServidor.txt", "ANA||AUDITORA\r\n" + QByteArray(200, 'N') + "||AGENTE\r\n"},
        {"TabProcTipo.txt", QByteArray(300, 'T') + "\r\n"},
        {"TabProcCateg.txt", QByteArray("Fis\0cal\r\n", 9)},
        {"TabProcFormato.txt", QByteArray(5 * 1024 * 1024, 'X')},
        {"TabParecerTipo.txt", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
    for (const auto& [nome, bytes] : ruins) {
        QFile f(MontaCaminho(restaura.pastaFill, QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    M().FechaBancoDeDados();
    // A CNPJ without an audit yet, so the opening makes a new file while all five fill files are
    // bad.
    servico.Estab.CNPJ = QStringLiteral("45997418000153");
    ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
    ASSERT_TRUE(M().NomeCompletoBancoDeDados().contains(QStringLiteral("45997418000153")));
    // Each table with the beginning of what must be said of its file, starting at the file's name
    // and leading up to the line and the reason.
    const std::pair<const char*, const char*> ditas[] = {
        {"VIST_SERVIDOR", "TabServidor.txt, linha 2: campo 1 (NOME): texto de 200 caracteres"},
        {"VIST_PROC_TIPOS", "TabProcTipo.txt, linha 1: DESCRICAO com 300 caracteres"},
        {"VIST_PROC_CATEG", "TabProcCateg.txt: linha 1: byte NUL na posição 4"},
        {"VIST_PROC_FORMATOS", "TabProcFormato.txt, linha 1: DESCRICAO com 5242880 caracteres"},
        {"VIST_PARECER_TIPO", "TabParecerTipo.txt, linha 1: 1 campo(s), o leiaute pede 2"},
    };
    for (const auto& [tabela, dito] : ditas) {
        SCOPED_TRACE(tabela);
        const QString etapa = QStringLiteral("Preenche ") + QString::fromLatin1(tabela) + QStringLiteral(": arquivo ") +
                              MontaCaminho(restaura.pastaFill, QString::fromUtf8(dito));
        // Each refusal is listed exactly once.
        EXPECT_EQ(M().EtapasNaoExecutadas.filter(etapa).size(), 1) << M().EtapasNaoExecutadas.join('\n');
        EXPECT_EQ(Contagem(M(), QString::fromLatin1(tabela)), 0);
    }
    // The rest of the audit is there.
    EXPECT_EQ(Contagem(M(), QStringLiteral("AA_014_DEPEND")), 5);
    EXPECT_GT(Contagem(M(), QStringLiteral("AA_009CAD_UF")), 0);

    // Without the fill files the second opening gives the empty tables their built-in rows, such
    // as the 2 process types counted below.
    QDir(restaura.pastaFill).removeRecursively();
    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
    EXPECT_TRUE(M().EtapasNaoExecutadas.filter(QStringLiteral(": arquivo ")).isEmpty()) << M().EtapasNaoExecutadas.join('\n');
    EXPECT_EQ(Contagem(M(), QStringLiteral("VIST_PROC_TIPOS")), 2);
    // TabCompletadas tells what the opening had to add or raise. A table filled at the second
    // opening must have left its generator in step with its codes.
    EXPECT_EQ(IbTabFiscal().TabCompletadas.filter(QStringLiteral("generator")), QStringList());

    // The highest code in the table is 5, so a generator at 2 is behind and must be raised to 5,
    // with both numbers told.
    M().EnviaComandoDb(QStringLiteral("SET GENERATOR GEN_AA_014_DEPEND TO 2"));
    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
    EXPECT_EQ(IbTabFiscal().TabCompletadas.filter(QStringLiteral("generator")),
              QStringList{QStringLiteral("tabela AA_014_DEPEND: generator GEN_AA_014_DEPEND estava em 2, atrás da maior "
                                         "chave (5), e foi elevado a 5")});
    // Closed before the guard gives back the CNPJ, so the next SetUp opens the suite's own audit.
    M().FechaBancoDeDados();
}

// ---- adaptation of an older layout, on a copy of the prepared file ---------------

TEST_F(AuditDatabaseModule, AnOlderLayoutIsBroughtForwardWithFilledTablesKept) {
    Tdmdbemp& m = M();
    // An older file: columns missing from tables with rows.
    m.EnviaComandoDb(QStringLiteral("ALTER TABLE AUD060_AI_NF DROP INSCRICAO"));
    // The row matters: a column that may not be null can be added to a filled table only if the
    // rows already there get a value.
    m.EnviaComandoDb(QStringLiteral("INSERT INTO AUD060_AI_NF (CODIGO) VALUES (1)"));
    m.EnviaComandoDb(QStringLiteral("ALTER TABLE AUD_ENT001_ITENS DROP MODBC"));
    m.EnviaComandoDb(QStringLiteral("ALTER TABLE AUD_ENT001_ITENS DROP VBC"));
    m.EnviaComandoDb(QStringLiteral("ALTER TABLE AUD_101MVA_GR DROP CODVIGENCIA"));
    // The other direction: a column the present layout no longer has, which the adaptation must
    // drop.
    m.EnviaComandoDb(QStringLiteral("ALTER TABLE VIST_INTIMA_CAD ADD COD_CONTRIB INTEGER"));
    // And a restriction the present layout has lifted, which must be taken off again.
    m.EnviaComandoDb(QStringLiteral("ALTER TABLE AUD_ENT008_PARCEL_FP ALTER CODIGOFORMA SET NOT NULL"));
    TiraChaveDae(m);
    // Two rows without a key, so the adaptation has to number them before it can make the column a
    // primary key.
    m.EnviaComandoDb(QStringLiteral("INSERT INTO AUD000_DAE (CODDAE, TOTAL) VALUES (100, 10)"));
    m.EnviaComandoDb(QStringLiteral("INSERT INTO AUD000_DAE (CODDAE, TOTAL) VALUES (200, 20)"));

    try {
        // Called on the open database, so the failure can be caught here together with the
        // statement that caused it.
        m.AdaptaBancoDeDados();
    } catch (const fb::Error& e) {
        FAIL() << e.message() << "\n" << e.sql();
    }

    EXPECT_EQ(Escalar(m, QStringLiteral("SELECT INSCRICAO FROM AUD060_AI_NF WHERE CODIGO = 1")), QStringLiteral("0"));
    // The row received 0 above, and only after that could the column be closed to nulls.
    EXPECT_TRUE(NotNull(m, QStringLiteral("AUD060_AI_NF"), QStringLiteral("INSCRICAO")));
    // An added column lands at the end of its table, so being at 2 shows that it was also moved to
    // its place.
    EXPECT_EQ(Posicao(m, QStringLiteral("AUD060_AI_NF"), QStringLiteral("INSCRICAO")), 2);
    EXPECT_EQ(Posicao(m, QStringLiteral("AUD_ENT001_ITENS"), QStringLiteral("MODBC")), 62);
    EXPECT_EQ(Posicao(m, QStringLiteral("AUD_ENT001_ITENS"), QStringLiteral("VBC")), 63);
    // Groups from before the column existed are all assigned to validity period 1.
    EXPECT_EQ(Coluna(m, QStringLiteral("SELECT DISTINCT CODVIGENCIA FROM AUD_101MVA_GR")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(Posicao(m, QStringLiteral("AUD_101MVA_GR"), QStringLiteral("CODVIGENCIA")), 2);
    EXPECT_EQ(Posicao(m, QStringLiteral("VIST_INTIMA_CAD"), QStringLiteral("COD_CONTRIB")), 0);
    EXPECT_FALSE(NotNull(m, QStringLiteral("AUD_ENT008_PARCEL_FP"), QStringLiteral("CODIGOFORMA")));
    // The payment documents got their key back: distinct codes on the old
    // rows, a primary key, the generator and its procedure after them.
    EXPECT_EQ(Coluna(m, QStringLiteral("SELECT CODIGO FROM AUD000_DAE ORDER BY CODIGO")), (QStringList{"1", "2"}));
    EXPECT_EQ(Posicao(m, QStringLiteral("AUD000_DAE"), QStringLiteral("CODIGO")), 1);
    EXPECT_TRUE(NotNull(m, QStringLiteral("AUD000_DAE"), QStringLiteral("CODIGO")));
    EXPECT_EQ(fb::catalog::PrimaryKey(m.db, QStringLiteral("AUD000_DAE")), QStringList{QStringLiteral("CODIGO")});
    // Two rows were numbered 1 and 2, so the generator must go on with 3.
    EXPECT_EQ(m.ProximoCodigo(QStringLiteral("AUD000_DAE")), 3);

    // Run again: nothing left to do.
    const int formatos = FormatosTabelas(m);
    // Every step has to recognise its own finished work. Any table altered again would raise the
    // sum of formats.
    m.AdaptaBancoDeDados();
    EXPECT_EQ(FormatosTabelas(m), formatos);
}

TEST_F(AuditDatabaseModule, AnAdaptationCutShortAfterAddingItsColumnsIsCompletedAtTheNextOpening) {
    Tdmdbemp& m = M();
    // A file whose adaptation was cut right after the adds: each column is
    // there, nullable, and nothing after the add was done.
    m.EnviaComandoDb(QStringLiteral("ALTER TABLE AUD064_DN_EXP DROP INSCRICAO"));
    // Inserted while the column is missing, so the row holds a null once the column is added back.
    m.EnviaComandoDb(QStringLiteral("INSERT INTO AUD064_DN_EXP (CODIGO) VALUES (7)"));
    m.EnviaComandoDb(QStringLiteral("ALTER TABLE AUD064_DN_EXP ADD INSCRICAO BIGINT"));
    TiraChaveDae(m);
    // Leaves only the two rows added next, so that their new codes can be foretold.
    m.EnviaComandoDb(QStringLiteral("DELETE FROM AUD000_DAE"));
    m.EnviaComandoDb(QStringLiteral("INSERT INTO AUD000_DAE (CODDAE, TOTAL) VALUES (300, 30)"));
    m.EnviaComandoDb(QStringLiteral("INSERT INTO AUD000_DAE (CODDAE, TOTAL) VALUES (400, 40)"));
    // Only the bare column, with no codes, no key, no generator and no procedure. A check that
    // looked just for the column would take this table as finished.
    m.EnviaComandoDb(QStringLiteral("ALTER TABLE AUD000_DAE ADD CODIGO INTEGER"));
    m.EnviaComandoDb(QStringLiteral("ALTER TABLE AUD_101MVA_GR DROP CODVIGENCIA"));
    m.EnviaComandoDb(QStringLiteral("DELETE FROM AUD_101MVA_GR"));
    m.EnviaComandoDb(QStringLiteral("INSERT INTO AUD_101MVA_GR (CODIGO, DESCRICAO) VALUES (91, 'G1')"));
    m.EnviaComandoDb(QStringLiteral("INSERT INTO AUD_101MVA_GR (CODIGO, DESCRICAO) VALUES (92, 'G2')"));
    m.EnviaComandoDb(QStringLiteral("ALTER TABLE AUD_101MVA_GR ADD CODVIGENCIA INTEGER"));
    // The column to be dropped holds a value.
    m.EnviaComandoDb(QStringLiteral("ALTER TABLE VIST_INTIMA_CAD ADD COD_CONTRIB INTEGER"));
    // The value 77 is what dropping the column would lose.
    m.EnviaComandoDb(QStringLiteral("INSERT INTO VIST_INTIMA_CAD (CODIGO, DESCRICAO, COD_CONTRIB) VALUES (5, 'Intimação', 77)"));
    ASSERT_FALSE(NotNull(m, QStringLiteral("AUD064_DN_EXP"), QStringLiteral("INSCRICAO")));

    // The next opening takes every step up where it stopped.
    m.FechaBancoDeDados();
    // Goes through a whole opening and not the single adaptation step, because this is how an
    // interrupted file is met in use.
    ASSERT_TRUE(m.PreparaBancoDeDados()) << m.MensagemFalha;

    EXPECT_EQ(Escalar(m, QStringLiteral("SELECT INSCRICAO FROM AUD064_DN_EXP WHERE CODIGO = 7")), QStringLiteral("0"));
    EXPECT_TRUE(NotNull(m, QStringLiteral("AUD064_DN_EXP"), QStringLiteral("INSCRICAO")));
    // The rows without a code were numbered in turn: 300 got 1 and 400 got 2.
    EXPECT_EQ(Coluna(m, QStringLiteral("SELECT CODDAE || '=' || CODIGO FROM AUD000_DAE ORDER BY CODIGO")),
              (QStringList{QStringLiteral("300=1"), QStringLiteral("400=2")}));
    EXPECT_TRUE(NotNull(m, QStringLiteral("AUD000_DAE"), QStringLiteral("CODIGO")));
    EXPECT_EQ(fb::catalog::PrimaryKey(m.db, QStringLiteral("AUD000_DAE")), QStringList{QStringLiteral("CODIGO")});
    EXPECT_EQ(m.ProximoCodigo(QStringLiteral("AUD000_DAE")), 3);
    EXPECT_EQ(Coluna(m, QStringLiteral("SELECT CODIGO || '=' || CODVIGENCIA FROM AUD_101MVA_GR ORDER BY CODIGO")),
              (QStringList{QStringLiteral("91=1"), QStringLiteral("92=1")}));
    EXPECT_EQ(Posicao(m, QStringLiteral("VIST_INTIMA_CAD"), QStringLiteral("COD_CONTRIB")), 0);
    // Before a column with values is dropped, the rows are kept in a table named like the old one
    // with ANT_ in front.
    EXPECT_EQ(Coluna(m, QStringLiteral("SELECT CODIGO || '|' || DESCRICAO || '|' || COD_CONTRIB FROM ANT_VIST_INTIMA_CAD")),
              QStringList{QStringLiteral("5|Intimação|77")})
        << "the dropped column's data is kept";

    // Nothing is left to do at the opening after.
    const int formatos = FormatosTabelas(m);
    m.FechaBancoDeDados();
    ASSERT_TRUE(m.PreparaBancoDeDados()) << m.MensagemFalha;
    EXPECT_EQ(FormatosTabelas(m), formatos);
    // Removes the kept copy, which the tests after this one do not expect.
    m.EnviaComandoDb(QStringLiteral("DROP TABLE ANT_VIST_INTIMA_CAD"));
}

TEST_F(AuditDatabaseModule, MissingColumnsOfTheEntryItemsTakeTheirPlaces) {
    // The order of this list is the order of the columns in the table, and the expected positions
    // are worked out from it.
    const QStringList icms{"IDDET",      "MODBC",    "ORIG",      "PICMS",       "VBC",     "VICMS",
                           "MODBCST",    "PICMSST",  "PMVAST",    "PREDBCST",    "VBCST",   "VICMSST",
                           "PREDBC",     "MOTDESICMS", "VBCSTRET", "VICMSSTRET", "PBCOP",   "UFST",
                           "VBCSTDEST",  "VICMSSTDEST", "CSOSN",  "PCREDSN",     "VCREDICMSSN"};
    struct Caso {
        const char* nome;
        QStringList removidas;
        QStringList esperadas;  // COLUMN=position after the run
    };
    QStringList todas;
    // The first column stands at 62 and the others follow: IDDET at 62, MODBC at 63, VBC at 66, up
    // to VCREDICMSSN at 84.
    for (int i = 0; i < icms.size(); ++i) todas << QStringLiteral("%1=%2").arg(icms[i]).arg(62 + i);
    // Columns that are missing are put in from 62 on, counted among the missing ones only. With
    // just MODBC and VBC dropped they take 62 and 63, and not the 63 and 66 of the whole group.
    const Caso casos[] = {
        {"the whole ICMS group", icms, todas},
        {"two columns of the group", {"MODBC", "VBC"}, {"MODBC=62", "VBC=63"}},
        {"the ICMS credit columns",
         {"CREDICMS_PERC", "CREDICMS_VLR", "CREDICMS_BC", "CREDICMS_TIPO"},
         {"CREDICMS_PERC=27", "CREDICMS_TIPO=28", "CREDICMS_VLR=29", "CREDICMS_BC=30"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Dropped from the table as the case before left it, so the cases build on each other.
        for (const QString& col : c.removidas) M().EnviaComandoDb(QStringLiteral("ALTER TABLE AUD_ENT001_ITENS DROP ") + col);
        M().AdaptaBancoDeDados();
        for (const QString& e : c.esperadas)
            EXPECT_EQ(Posicao(M(), QStringLiteral("AUD_ENT001_ITENS"), e.section(QLatin1Char('='), 0, 0)),
                      e.section(QLatin1Char('='), 1, 1).toInt())
                << e;
    }
}

TEST_F(AuditDatabaseModule, NoteLinksToImportedNfeAreIndexed) {
    // Lists the columns of each index and not the names, sorted so that the catalogue's order does
    // not matter. The primary key's index is in the list as well, hence the CODIGO in each
    // comparison.
    auto indices = [&](const char* tabela) {
        QStringList r;
        for (const fb::IndexInfo& i : fb::catalog::Indices(M().db, QLatin1String(tabela))) r << i.fields.join(',');
        r.sort();
        return r;
    };
    // A prepared database has them; one that lost one gets it back, and an
    // index of its own over the same column is taken as it is.
    EXPECT_TRUE(indices("AUD_ENT000_NOTAS").contains("CHAVE_NFE"));
    EXPECT_TRUE(indices("AUD_ENT000_NOTAS").contains("CODIGONFE"));
    EXPECT_TRUE(indices("AUD_SAI000_NOTAS").contains("IMPXML_CODIGONFE"));
    // So are the product-taxation rows by their product, and the register of
    // parties by its CNPJ.
    EXPECT_EQ(indices("AUD_11_CADPRODTRIB"), (QStringList{"CODIGO", "CODPRODSERV"}));
    EXPECT_EQ(indices("AUD_04_EMIT_DESTIN"), (QStringList{"CNPJ", "CODIGO"}));
    // And the suppliers' situation rows by their supplier.
    EXPECT_EQ(indices("AUD_05_EMIT_DEST_TIPO"), (QStringList{"CODIGO", "COD_EMIT_DEST"}));
    // And the entry items by their note.
    EXPECT_EQ(indices("AUD_ENT001_ITENS"), (QStringList{"CODIGO", "CODIGONOTA"}));
    // And the notes by the dates the cash book reads a period by.
    EXPECT_TRUE(indices("AUD_ENT000_NOTAS").contains("DATAENT_CONFIRM"));
    EXPECT_TRUE(indices("AUD_ENT000_NOTAS").contains("DATAEMISSAO"));
    EXPECT_TRUE(indices("AUD_SAI000_NOTAS").contains("DATAEMISSAO"));
    // And by their route, whose change moves their arrivals in the cash totals.
    EXPECT_TRUE(indices("AUD_ENT000_NOTAS").contains("CODDISTA"));
    // Three indexes are dropped and one of them is replaced by an index with another name over the
    // same column.
    M().EnviaComandoDb(QStringLiteral("DROP INDEX IX_AUD_05_EMIT_DEST_TIPO_EMIT"));
    M().EnviaComandoDb(QStringLiteral("DROP INDEX IX_AUD_ENT000_NOTAS_CHAVE"));
    M().EnviaComandoDb(QStringLiteral("DROP INDEX IX_AUD_SAI000_NOTAS_NFE"));
    M().EnviaComandoDb(QStringLiteral("CREATE INDEX MEU_INDICE ON AUD_SAI000_NOTAS (IMPXML_CODIGONFE)"));
    EXPECT_FALSE(indices("AUD_ENT000_NOTAS").contains("CHAVE_NFE"));
    // The adaptation asks whether the column is indexed, not whether an index of its own name
    // exists. Two indexes come back, and the third is not made a second time beside MEU_INDICE.
    M().AdaptaBancoDeDados();
    EXPECT_EQ(indices("AUD_ENT000_NOTAS"),
              (QStringList{"CHAVE_NFE", "CODDISTA", "CODIGO", "CODIGONFE", "DATAEMISSAO", "DATAENT_CONFIRM"}));
    EXPECT_EQ(indices("AUD_SAI000_NOTAS"), (QStringList{"CODIGO", "DATAEMISSAO", "IMPXML_CODIGONFE"}));
    EXPECT_EQ(indices("AUD_05_EMIT_DEST_TIPO"), (QStringList{"CODIGO", "COD_EMIT_DEST"}));
    EXPECT_FALSE(fb::catalog::IndexExists(M().db, QStringLiteral("IX_AUD_SAI000_NOTAS_NFE")));
}

TEST_F(AuditDatabaseModule, ServiceOrdersImportedHereGetAUniqueNumberUnlessRowsAlreadyRepeatOne) {
    const QString indice = QStringLiteral("UX_OS_ORDEM_SERV1_NUMERO");
    // True only for an index of this name that is unique and covers NUMERO alone.
    auto unica = [&] {
        for (const fb::IndexInfo& i : fb::catalog::Indices(M().db, QStringLiteral("OS_ORDEM_DE_SERVICO_1")))
            if (i.name == indice) return i.unique && i.fields == QStringList{"NUMERO"};
        return false;
    };
    auto linhas = [&] {
        fb::Query q(M().db, &M().tr);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM OS_ORDEM_DE_SERVICO_1"));
        q.Open();
        const qint64 n = q.Fields(0).AsInt64();
        q.Close();
        return n;
    };
    ASSERT_TRUE(unica());
    M().EnviaComandoDb(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP) VALUES (41, 1)"));
    // The second row carries another CODIGOIMP, so it is the number alone that has it refused.
    EXPECT_ANY_THROW(M().EnviaComandoDb(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP) VALUES (41, 2)")));
    // Undoes what the refused statement may have left and keeps the transaction usable for the
    // count below, which must find the first row only.
    if (M().tr.InTransaction()) M().tr.RollbackRetaining();
    EXPECT_EQ(linhas(), 1);

    // A database made before the key, holding an order twice: it keeps both
    // and the step names the order.
    M().EnviaComandoDb(QStringLiteral("DROP INDEX ") + indice);
    // Accepted now that the index is gone, which gives the repeated number.
    M().EnviaComandoDb(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP) VALUES (41, 2)"));
    // The list collects over an opening, so it is emptied to hold only what this adaptation says.
    M().EtapasNaoExecutadas.clear();
    M().AdaptaBancoDeDados();
    EXPECT_FALSE(unica());
    EXPECT_EQ(linhas(), 2);
    // The step tells which number is repeated and how often, and no row is removed to make room
    // for the index.
    EXPECT_EQ(M().EtapasNaoExecutadas,
              QStringList{"Adapta Banco De Dados: chave única UX_OS_ORDEM_SERV1_NUMERO não criada em OS_ORDEM_DE_SERVICO_1: "
                          "linhas com a mesma chave, todas mantidas: 41 (2 linhas)"});
}

// ---- the MVA copy and an application without MVA tables --------------------------

TEST_F(AuditDatabaseModule, AFailedMvaCopyLeavesTheCompanyTablesAsTheyWere) {
    // Declared before the database, so the folder is removed only after the file in it is closed.
    testsupport::TempFolder t;
    // An application database that lacks the item tables: the copy fails on
    // the fourth table.
    std::unique_ptr<fb::Database> incompleta = CriaBancoApl(t.file(QStringLiteral("INCOMPLETA.GDB")), true, 3);
    incompleta->DefaultTransaction().StartTransaction();
    // A marker for the old rows. Had the copy replaced the table before failing, the descriptions
    // of the application would show instead.
    M().EnviaComandoDb(QStringLiteral("UPDATE AUD_100MVA_VIGENCIA SET DESCRICAO = 'da empresa'"));
    M().AtribuiBancoAplicacao(incompleta.get(), &incompleta->DefaultTransaction());
    // Called directly, so the error reaches the test instead of being dealt with by an opening.
    EXPECT_THROW(M().ObtemMvasDaAplicacao(), std::exception);
    // One distinct value means that every row kept its marker, including those of the table that
    // is copied first.
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT DISTINCT DESCRICAO FROM AUD_100MVA_VIGENCIA")),
              QStringList{QStringLiteral("da empresa")});
    EXPECT_EQ(Contagem(M(), QStringLiteral("AUD_103MVA_SUBITENS")), 1);
    EXPECT_FALSE(relatos->mensagens.isEmpty());
    // The module must let go of this database before it is destroyed at the end of the test.
    M().AtribuiBancoAplicacao(apl, &apl->DefaultTransaction());
    incompleta->DefaultTransaction().Rollback();
}

TEST_F(AuditDatabaseModule, AnEmptyApplicationMvaTableIsReportedAndTheAuditStillOpens) {
    testsupport::TempFolder t;
    // The tables exist and have no row, which is a different case from tables that are missing.
    std::unique_ptr<fb::Database> vazia = CriaBancoApl(t.file(QStringLiteral("VAZIA.GDB")), false);
    vazia->DefaultTransaction().StartTransaction();
    // With validity periods in the company's table there would be no copy to make, and the empty
    // application table would go unnoticed.
    M().EnviaComandoDb(QStringLiteral("DELETE FROM AUD_100MVA_VIGENCIA"));
    M().AtribuiBancoAplicacao(vazia.get(), &vazia->DefaultTransaction());
    dialogos->clear();
    M().FechaBancoDeDados();
    // An empty source is told to the user and listed as a step left out, but it does not make the
    // opening fail.
    EXPECT_TRUE(M().PreparaBancoDeDados());
    EXPECT_TRUE(dialogos->messages().contains(QStringLiteral("Tabela de MVAs da aplicação está vazia"))) << dialogos->messages();
    bool listada = false;
    for (const QString& e : M().EtapasNaoExecutadas) listada |= e.contains(QStringLiteral("MVA"));
    EXPECT_TRUE(listada) << M().EtapasNaoExecutadas;
    EXPECT_EQ(Contagem(M(), QStringLiteral("AUD_100MVA_VIGENCIA")), 0);

    M().AtribuiBancoAplicacao(apl, &apl->DefaultTransaction());
    // The company table is still empty, so an opening with the complete application database makes
    // the copy that was left out.
    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados());
    EXPECT_EQ(Contagem(M(), QStringLiteral("AUD_100MVA_VIGENCIA")), 2);
    vazia->DefaultTransaction().Rollback();
}

// ---- key generators and the codes the MVA copy stored ---------------------------

QStringList LinhasMva(const QStringList& linhas) {
    // Other tables may have had something completed at the same opening, so only the lines on MVA
    // tables are compared.
    QStringList r;
    for (const QString& l : linhas)
        if (l.contains(QStringLiteral("MVA"))) r << l;
    return r;
}

// The copied rows committed and some of their generators never set, as a
// program killed between the two left them: the next opening raises each
// generator behind its table's highest code to it and says so, and the next
// row the register adds takes a new code; a generator past its table keeps
// its value.
TEST_F(AuditDatabaseModule, GeneratorsBehindTheCopiedCodesAreRaisedAtTheNextOpeningAndSaid) {
    // The company tables as the copy makes them, whatever the tests before
    // left in them.
    M().ObtemMvasDaAplicacao();
    // The copied codes end at 7, 11, 51 and 61 in the four tables touched here. The first three
    // generators are put behind those codes, and the fourth far past its table at 500.
    M().EnviaComandoDb(QStringLiteral("SET GENERATOR GEN_AUD_100MVA_VIGENCIA TO 0"));
    M().EnviaComandoDb(QStringLiteral("SET GENERATOR GEN_AUD_101MVA_GR TO 10"));
    M().EnviaComandoDb(QStringLiteral("SET GENERATOR GEN_AUD_1031MVA_IT_NCM TO 0"));
    M().EnviaComandoDb(QStringLiteral("SET GENERATOR GEN_AUD_1032MVA_IT_CEST TO 500"));
    // As the auditor met it: the code drawn is one the copy stored.
    ASSERT_EQ(M().ProximoCodigo(QStringLiteral("AUD_101MVA_GR")), 11);
    // Code 11 is already taken by a copied group, so the primary key refuses the row.
    EXPECT_THROW(M().EnviaComandoDb(QStringLiteral("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (11, 3, 'novo')")),
                 std::exception);
    if (M().tr.InTransaction()) M().tr.RollbackRetaining();
    // The draw above moved the generator to 11. It is set back so that the opening finds it behind
    // and reports the 10 expected below.
    M().EnviaComandoDb(QStringLiteral("SET GENERATOR GEN_AUD_101MVA_GR TO 10"));

    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
    EXPECT_EQ(LinhasMva(IbTabFiscal().TabCompletadas),
              (QStringList{QStringLiteral("tabela AUD_100MVA_VIGENCIA: generator GEN_AUD_100MVA_VIGENCIA estava em 0, atrás da "
                                          "maior chave (7), e foi elevado a 7"),
                           QStringLiteral("tabela AUD_101MVA_GR: generator GEN_AUD_101MVA_GR estava em 10, atrás da maior "
                                          "chave (11), e foi elevado a 11"),
                           QStringLiteral("tabela AUD_1031MVA_IT_NCM: generator GEN_AUD_1031MVA_IT_NCM estava em 0, atrás da "
                                          "maior chave (51), e foi elevado a 51")}));
    // The highest code of this table is 61. Lowering the generator to it could hand out again a
    // code between the two that was used before.
    EXPECT_EQ(fb::catalog::GeneratorValue(M().db, QStringLiteral("GEN_AUD_1032MVA_IT_CEST")), 500);

    // The register's NCM of an item takes the code after the copied ones.
    Tdmarquivos dm;
    // The register works on the module's own connection here, and is detached again before it goes
    // out of scope.
    dm.AtribuiDb(&M().db, &M().tr);
    dialogos->clear();
    // Adding the NCM asks for a confirmation, which the scripted dialog answers.
    dialogos->answerYes();
    EXPECT_TRUE(dm.AdicionaNcmItemMva(QStringLiteral("31"), QStringLiteral("2202")));
    dm.AtribuiDb(nullptr, nullptr);
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT CODIGO, NCM FROM AUD_1031MVA_IT_NCM ORDER BY CODIGO")),
              (QStringList{QStringLiteral("51|22030000"), QStringLiteral("52|2202")}));
    // Raised to 11 by the opening, the generator now gives 12, and this time the insert is
    // accepted.
    const int grupo = M().ProximoCodigo(QStringLiteral("AUD_101MVA_GR"));
    EXPECT_EQ(grupo, 12);
    M().EnviaComandoDb(QStringLiteral("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (%1, 3, 'novo')").arg(grupo));

    // Raised once: the opening after has nothing to say of them.
    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
    EXPECT_EQ(LinhasMva(IbTabFiscal().TabCompletadas), QStringList());
    // The two added rows go again, so the company tables hold only copied rows for the next test.
    M().EnviaComandoDb(QStringLiteral("DELETE FROM AUD_1031MVA_IT_NCM WHERE CODIGO = 52"));
    M().EnviaComandoDb(QStringLiteral("DELETE FROM AUD_101MVA_GR WHERE CODIGO = 12"));
}

// The copy and its generators are one unit: refused at its third generator
// (a program killed there), the company tables keep their rows and every
// generator its value, the refused statement is reported; a copy run whole
// sets them all after the copied codes.
TEST_F(AuditDatabaseModule, AMvaCopyCutShortAtItsGeneratorsLeavesTablesAndGeneratorsAsTheyWere) {
    // The order is the one in which the copy sets them, so the third, of the subgroups, is where
    // the failure below strikes.
    const QStringList geradores{"GEN_AUD_100MVA_VIGENCIA", "GEN_AUD_101MVA_GR",       "GEN_AUD_102MVA_SUBGR",
                                "GEN_AUD_103MVA_ITENS",    "GEN_AUD_103MVA_SUBITENS", "GEN_AUD_1031MVA_IT_NCM",
                                "GEN_AUD_1032MVA_IT_CEST"};
    const auto valores = [&] {
        QStringList v;
        for (const QString& g : geradores) v << QString::number(fb::catalog::GeneratorValue(M().db, g));
        return v;
    };
    // 90 is above every copied code, the highest being 61. The opening therefore has no generator
    // to raise, and any value the copy sets would be seen.
    for (const QString& g : geradores) M().EnviaComandoDb(QStringLiteral("SET GENERATOR %1 TO 90").arg(g));
    M().EnviaComandoDb(QStringLiteral("UPDATE AUD_100MVA_VIGENCIA SET DESCRICAO = 'da empresa'"));
    // Taken while the module is connected, because the helper reaches the closed file through
    // these parameters.
    const fb::ConnectParams p = M().db.params();
    M().FechaBancoDeDados();
    // Makes the third statement that touches one of these generators fail. It is put in place
    // while the module is closed and stays until it is removed below.
    falhainjetada::FalhaNoComandoDdl(p, 3, geradores);
    ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
    // The opening itself must not have touched a generator, or the copy would fail at another
    // statement than the intended one.
    ASSERT_EQ(falhainjetada::ComandosDdlContados(p), 0);

    EXPECT_THROW(M().ObtemMvasDaAplicacao(), std::exception);
    // The count of 3 shows that the copy got as far as the third generator and tried nothing after
    // it.
    EXPECT_EQ(falhainjetada::ComandosDdlContados(p), 3);
    EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT DISTINCT DESCRICAO FROM AUD_100MVA_VIGENCIA")),
              QStringList{QStringLiteral("da empresa")});
    // The first two generators had already been given their new values, and they too must be back
    // at 90.
    EXPECT_EQ(valores(), QStringList(7, QStringLiteral("90")));
    ASSERT_FALSE(relatos->linhas.isEmpty());
    // The report shows the refused statement itself: the subgroups' generator going to 21, the
    // highest copied code.
    EXPECT_EQ(relatos->linhas.last(), QStringList{QStringLiteral("SET GENERATOR GEN_AUD_102MVA_SUBGR TO 21")});

    M().FechaBancoDeDados();
    falhainjetada::RetiraFalhas(p);
    ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
    M().ObtemMvasDaAplicacao();
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT DESCRICAO FROM AUD_100MVA_VIGENCIA WHERE CODIGO = 7")),
              QStringLiteral("Antiga"));
    // A complete copy brings each generator down from 90 to the highest code of its own table.
    EXPECT_EQ(valores(), (QStringList{"7", "11", "21", "31", "41", "51", "61"}));
}

// Last of the suite: the program's procedures read many columns, which the
// layout tests above drop and add again.
TEST_F(AuditDatabaseModule, TheProgramsRegisterInstallsEveryObjectItHasATextFor) {
    // From here to the end of the test the module uses the program's own register. It is asked for
    // at the next opening, hence the closing right after.
    M().RegistroObjetos = [] { return ObjetosVersionados(); };
    M().FechaBancoDeDados();
    // Kept in a variable and not asserted, so that the lines at the end restoring the small
    // register run also after a failure.
    const bool ok = M().PreparaBancoDeDados();
    EXPECT_TRUE(ok) << M().MensagemFalha;
    if (ok) {
        for (const ObjetoVersionadoAud& o : ObjetosVersionados()) {
            SCOPED_TRACE(o.Nome());
            // Triggers and procedures are listed in different catalogue tables.
            const QString catalogo = o.tipo == TipoObjetoAud::Trigger
                                         ? QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = '%1'")
                                         : QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = '%1'");
            if (o.monta) {
                EXPECT_EQ(Escalar(M(), catalogo.arg(o.Nome())), QStringLiteral("1"));
                // An installed object must have its version recorded, and one without a text must
                // have none and be named among the steps left out.
                EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("1"), o.NomeParam()), o.Versao());
            } else {
                EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("1"), o.NomeParam()), QString());
                EXPECT_TRUE(M().EtapasNaoExecutadas.join(QLatin1Char('\n')).contains(o.Nome()));
            }
        }
    }
    // The tests that follow count on the small register, so it is put back and the database is
    // opened with it.
    M().RegistroObjetos = RegistroTeste;
    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados());
}

TEST_F(AuditDatabaseModule, AnOlderApportionmentProcedureIsReplacedOnOpening) {
    M().RegistroObjetos = [] { return ObjetosVersionados(); };
    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
    const QString arquivo = M().NomeCompletoBancoDeDados();
    M().FechaBancoDeDados();
    // The file as the earlier program left it: the one-argument procedure at
    // version 17, and an initial credit in its configuration row.
    AlteraArquivoFechado(arquivo, QStringLiteral("CREATE OR ALTER PROCEDURE AUD_APU_ICMS ( P_CODESTAB BIGINT ) "
                                                 "RETURNS ( ANO VARCHAR(4) ) AS BEGIN ANO = '1999'; SUSPEND; END"));
    // The version goes back together with the text. With the present version recorded, the old
    // procedure would be taken as up to date.
    AlteraArquivoFechado(arquivo, QStringLiteral("UPDATE PARAMETROS SET VALOR = '17' WHERE NOME = 'VERSAO_AUD_APU_ICMS'"));
    // The configuration row holds its amount with a decimal point, while a number read from a
    // query is shown with a comma, as in the 88,1 expected below.
    AlteraArquivoFechado(arquivo, QStringLiteral("UPDATE AA003_CONFIG SET VALOR = '88.10' WHERE NOME = 'SALDO CREDOR INICIAL ICMS'"));

    const bool ok = M().PreparaBancoDeDados();
    EXPECT_TRUE(ok) << M().MensagemFalha;
    if (ok) {
        EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("1"), QStringLiteral("VERSAO_AUD_APU_ICMS")), QStringLiteral("20"));
        // Parameter type 0 in the catalogue means an input. Two of them show that the one-argument
        // form was replaced.
        EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURE_PARAMETERS WHERE "
                                              "RDB$PROCEDURE_NAME = 'AUD_APU_ICMS' AND RDB$PARAMETER_TYPE = 0")),
                  QStringLiteral("2"));
        // An opening credit of its own, in the exercise's start month (01/2020).
        EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT ANO, MES, SDO0 FROM AUD_APU_ICMS(0, 123.45)")),
                  (QStringList{"2020|01|123,45"}));
        // Called with the establishment alone, it reads the configured one.
        EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT ANO, MES, SDO0 FROM AUD_APU_ICMS(0)")),
                  (QStringList{"2020|01|88,1"}));
    }
    M().RegistroObjetos = RegistroTeste;
    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados());
}

// The procedures name the home state: an audit opened after the settings
// file names another gets them written again for it, recorded with it, and
// back under the default one.
TEST_F(AuditDatabaseModule, AnotherHomeStateInTheSettingsWritesTheProceduresAgainForIt) {
    M().RegistroObjetos = [] { return ObjetosVersionados(); };
    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
    // Looks for the state between quotes inside the procedure's source. The doubled quotes are
    // SQL's way of writing a quote within a text, and the answer comes back as True or False.
    const auto fonte = [this] {
        return Escalar(M(), QStringLiteral("SELECT POSITION('''PE''' IN RDB$PROCEDURE_SOURCE) > 0 FROM RDB$PROCEDURES "
                                           "WHERE RDB$PROCEDURE_NAME = 'AUD_ITENS_ENTANTEC'"));
    };
    const QString versao = CmdSqlAudItensEntAntec.Versao;
    const QString nome = CmdSqlAudItensEntAntec.NomeParam;
    EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("1"), nome), versao);
    EXPECT_EQ(fonte(), QStringLiteral("False"));
    testsupport::TempFolder pasta;
    ini::IniFile cfg(pasta.file(QStringLiteral("Brevanton2.cfg")));
    // The home state is read from the program's settings through a global pointer, so the test
    // points it at a settings file of its own.
    cfg.WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("UF_SEDE"), QStringLiteral("PE"));
    ini::IniFile* const anterior = IniAplicacao;
    IniAplicacao = &cfg;
    M().FechaBancoDeDados();
    // A failure here must not leave the test early, because the global pointer would go on naming
    // the local settings object after it is gone.
    const bool ok = M().PreparaBancoDeDados();
    EXPECT_TRUE(ok) << M().MensagemFalha;
    if (ok) {
        // The state is recorded with the version, here as the version followed by /PE. A change of
        // state alone therefore counts as another version and has the text installed again.
        EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("1"), nome), versao + QStringLiteral("/PE"));
        EXPECT_EQ(fonte(), QStringLiteral("True"));
    }
    IniAplicacao = anterior;
    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
    // Under the default state the version is recorded alone, without a suffix, and this difference
    // brings the first text back.
    EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("1"), nome), versao);
    EXPECT_EQ(fonte(), QStringLiteral("False"));
    M().RegistroObjetos = RegistroTeste;
    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados());
}

// A database worked before kept the initial ICMS credit typed in the company
// settings in PARAMETROS (group 4, decimal comma); the next opening moves it
// into the configuration row the figures read, once.
TEST_F(AuditDatabaseModule, TheInitialIcmsCreditOfTheParametersMovesOnceIntoItsConfigurationRow) {
    const QString arquivo = M().NomeCompletoBancoDeDados();
    // The parameter and the row as an earlier use left them, and what the opening must make of the
    // two.
    struct Caso {
        const char* nome;
        const char* parametro;  // PARAMETROS value (group 4)
        const char* linha;      // AA003_CONFIG value before; nullptr: no row
        const char* depois;     // the row after the opening
        bool parametroFica;     // the parameter is still there
    };
    // An amount such as 1234,5 is rewritten with a point and two decimals as 1234.50. A row
    // holding 0, an empty text or no row at all gives way to it, while a row with another amount
    // stays. The form 1.234,50 has a thousands point and is not accepted.
    const Caso casos[] = {
        {"moved over the new database's 0", "1234,5", "0", "1234.50", false},
        {"moved into a missing row", "-10,25", nullptr, "-10.25", false},
        {"moved over an empty row", "7", "", "7.00", false},
        // The row the figures used wins; the duplicate goes.
        {"a row of its own stays", "300", "250.00", "250.00", false},
        // Not the parameter list's form: left where it is, and said so.
        {"a parameter that is no amount", "1.234,50", "0", "0", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Closed before the edits, because the closing writes the parameter list in memory and
        // could bring back the parameter deleted below.
        M().FechaBancoDeDados();
        AlteraArquivoFechado(arquivo, QStringLiteral("DELETE FROM AA003_CONFIG WHERE NOME = 'SALDO CREDOR INICIAL ICMS'"));
        // A null pointer means no row, which is a different case from a row with an empty value.
        if (c.linha)
            AlteraArquivoFechado(arquivo, QStringLiteral("INSERT INTO AA003_CONFIG (NOME, VALOR, CONTROLE) VALUES "
                                                         "('SALDO CREDOR INICIAL ICMS', '%1', 1)")
                                              .arg(QLatin1String(c.linha)));
        AlteraArquivoFechado(arquivo, QStringLiteral("DELETE FROM PARAMETROS WHERE NOME = 'SDO_CREDOR_INICIAL_ICMS'"));
        AlteraArquivoFechado(arquivo, QStringLiteral("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES "
                                                     "(4, 'SDO_CREDOR_INICIAL_ICMS', '%1')")
                                          .arg(QLatin1String(c.parametro)));
        ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
        EXPECT_EQ(Coluna(M(), QStringLiteral("SELECT VALOR, CONTROLE FROM AA003_CONFIG WHERE NOME = 'SALDO CREDOR INICIAL ICMS'")),
                  QStringList{QLatin1String(c.depois) + QStringLiteral("|1")});
        EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE NOME = 'SDO_CREDOR_INICIAL_ICMS'")),
                  c.parametroFica ? QStringLiteral("1") : QStringLiteral("0"));
        // The entry must have left the list in memory too. If it stayed there, a later write of
        // the parameters would put it back in the table.
        EXPECT_EQ(ParametrosEmp.ProcuraItem(QStringLiteral("4"), QStringLiteral("SDO_CREDOR_INICIAL_ICMS")) != nullptr,
                  c.parametroFica);
        // The step is reported only for the amount that could not be read, so the auditor knows
        // that the figure still has to be typed.
        EXPECT_EQ(M().EtapasNaoExecutadas.join(QLatin1Char('\n')).contains(QStringLiteral("saldo credor inicial de ICMS")),
                  c.parametroFica)
            << M().EtapasNaoExecutadas.join(QLatin1Char('\n')).toStdString();
    }
    // Once moved, a later opening leaves the row as the auditor set it.
    M().FechaBancoDeDados();
    // The last case leaves its parameter behind, so it is removed to give the state after a
    // finished move.
    AlteraArquivoFechado(arquivo, QStringLiteral("DELETE FROM PARAMETROS WHERE NOME = 'SDO_CREDOR_INICIAL_ICMS'"));
    // Here the 0 is a choice of the auditor. With no parameter left to move, the opening must not
    // change it.
    AlteraArquivoFechado(arquivo, QStringLiteral("UPDATE AA003_CONFIG SET VALOR = '0' WHERE NOME = 'SALDO CREDOR INICIAL ICMS'"));
    ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
    EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT VALOR FROM AA003_CONFIG WHERE NOME = 'SALDO CREDOR INICIAL ICMS'")),
              QStringLiteral("0"));
}

TEST_F(AuditDatabaseModule, OlderPartialAnticipationTextsAreReplacedAndAMissingOneInstalled) {
    M().RegistroObjetos = [] { return ObjetosVersionados(); };
    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados()) << M().MensagemFalha;
    // All three partial anticipation procedures have a text, so none may be named among the steps
    // left out.
    EXPECT_FALSE(M().EtapasNaoExecutadas.join(QLatin1Char('\n')).contains(QStringLiteral("PARCIAL")))
        << M().EtapasNaoExecutadas.join(QLatin1Char('\n'));
    const QString arquivo = M().NomeCompletoBancoDeDados();
    M().FechaBancoDeDados();
    // The file as an earlier program left it: the by-year procedure with an
    // INTEGER fourth parameter at version 4, the every-year one at 70 and no
    // payments procedure at all.
    AlteraArquivoFechado(arquivo, QStringLiteral("CREATE OR ALTER PROCEDURE CAL_ANTEC_PARCIAL_2 ( P_CODESTAB BIGINT, "
                                                 "P_ANO INTEGER, P_FORMA_CALC INTEGER, P_TIPO_DATA_BASE_AP INTEGER ) "
                                                 "RETURNS ( V_CODIGO BIGINT ) AS BEGIN V_CODIGO = -1; SUSPEND; END"));
    // Together with the old text comes its old version number, which is what makes the opening
    // replace it.
    AlteraArquivoFechado(arquivo, QStringLiteral("UPDATE PARAMETROS SET VALOR = '4' WHERE NOME = 'VERSAO_CAL_ANTEC_PARCIAL_2'"));
    // The old forms return one row with -1 whatever they are asked. A count of 0 afterwards shows
    // that the present text is installed.
    AlteraArquivoFechado(arquivo, QStringLiteral("CREATE OR ALTER PROCEDURE CAL_ANTEC_PARCIAL ( P_CODESTAB BIGINT, "
                                                 "P_ANO INTEGER, P_FORMA_CALC INTEGER ) "
                                                 "RETURNS ( V_CODIGO BIGINT ) AS BEGIN V_CODIGO = -1; SUSPEND; END"));
    AlteraArquivoFechado(arquivo, QStringLiteral("UPDATE PARAMETROS SET VALOR = '70' WHERE NOME = 'VERSAO_CAL_ANTEC_PARCIAL'"));
    AlteraArquivoFechado(arquivo, QStringLiteral("DROP PROCEDURE RES_ANTEC_PARCIAL"));
    // Takes away the version as well as the procedure, as in a file that never had it.
    AlteraArquivoFechado(arquivo, QStringLiteral("DELETE FROM PARAMETROS WHERE NOME = 'VERSAO_RES_ANTEC_PARCIAL'"));

    const bool ok = M().PreparaBancoDeDados();
    EXPECT_TRUE(ok) << M().MensagemFalha;
    if (ok) {
        // Compared with the program's own records, so raising a version there needs no change
        // here.
        for (const TInfCmdSqlProced* p : {&CmdSqlAntecParcial, &CmdSqlAntecParcial2, &CmdSqlResumoAntParc})
            EXPECT_EQ(ParametrosEmp.Valor(QStringLiteral("1"), p->NomeParam), p->Versao) << p->Nome;
        // The start date now goes in as a date; neither procedure returns the old row.
        EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT COUNT(*) FROM CAL_ANTEC_PARCIAL_2(1, 2024, 1, '01.01.2016')")),
                  QStringLiteral("0"));
        EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT COUNT(*) FROM CAL_ANTEC_PARCIAL(1, 1, 1)")), QStringLiteral("0"));
        // The call itself shows that the procedure dropped above exists again with its six
        // parameters.
        EXPECT_EQ(Escalar(M(), QStringLiteral("SELECT COUNT(*) FROM RES_ANTEC_PARCIAL('2175', 1, 1, 2024, 0, 1)")),
                  QStringLiteral("0"));
    }
    M().RegistroObjetos = RegistroTeste;
    M().FechaBancoDeDados();
    ASSERT_TRUE(M().PreparaBancoDeDados());
}

// ---- an opening killed between the file's rename and its last step ----------

// The program folder of the killed opening and of the one after it.
const char* const kPastaMorta = "BREVANTON_TESTE_PASTA_ABERTURA_MORTA";

// The audit of the killed opening and of the next one: its program folder
// (no seed files), the application database beside it and the service in
// hand; the opening's steps are collected.
struct AberturaNaPasta {
    explicit AberturaNaPasta(const QString& caminho) {
        // Kept so that the destructor can give it back. The fixture of the suite sets its own
        // folder, and both run in one process.
        anterior = qgetenv("BREVANTON_PASTA_APLICACAO");
        qputenv("BREVANTON_PASTA_APLICACAO", caminho.toLocal8Bit());
        QDir().mkpath(caminho + QStringLiteral("/sementes"));
        Geralbrevanton::DefinePastaSementesInstaladas(caminho + QStringLiteral("/sementes"));
        DadosNaPastaAplicacao = true;
        const QString arquivoApl = caminho + QStringLiteral("/APL.GDB");
        // The same folder is used by several processes in turn. The first one makes the
        // application database and the later ones open what they find.
        if (QFileInfo::exists(arquivoApl)) {
            fb::ConnectParams p;
            p.databaseName = arquivoApl;
            apl = std::make_unique<fb::Database>(p);
            apl->Open();
        } else {
            apl = CriaBancoApl(arquivoApl, true);
        }
        // The module reads the application tables in this transaction, so it must be running
        // before an opening begins.
        apl->DefaultTransaction().EnsureStarted();
        servico.Limpa();
        // Another company and year than the suite's, so the audit file gets a name of its own.
        servico.Empresa.nome = QStringLiteral("COMERCIO BETA");
        servico.Estab.CNPJ = QStringLiteral("11444777000161");
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("987654321");
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2021");
        modulo.AtribuiBancoAplicacao(apl.get(), &apl->DefaultTransaction());
        modulo.RegistroObjetos = RegistroTeste;
        modulo.MensagemAguarde = [this](const QString& t) {
            passos << t;
            // Called after the step is noted and while the module is still inside its opening, so
            // the function can interrupt it at a known point.
            if (aoPassar) aoPassar(t);
        };
    }
    // The module closes first, while the application database and the service record it may still
    // need are there. The environment variable is given back last.
    ~AberturaNaPasta() {
        modulo.FechaBancoDeDados();
        apl->DefaultTransaction().Rollback();
        apl->Close();
        servico.Limpa();
        Geralbrevanton::DefinePastaSementesInstaladas(QString());
        qputenv("BREVANTON_PASTA_APLICACAO", anterior);
    }

    QByteArray anterior;
    ui::ScriptedDialogs dialogos;
    // Made from the dialogs above it, so the two must stay declared in this order.
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<fb::Database> apl;
    // Declared after the application database and therefore destroyed before it, since it holds a
    // pointer to that database.
    Tdmdbemp modulo;
    QStringList passos;
    std::function<void(const QString&)> aoPassar;
};

// A program folder deep enough that the audit file's path passes the 255
// characters the engine's monitoring tables hold for a database's name: the
// audit is made, prepared, closed and opened again, writing through to the
// disk, whatever the length of the temporary folder.
TEST(AuditOpeningOnALongPath, AnAuditWhosePathPassesTheEnginesMonitoringIsMadeAndOpenedAgain) {
    testsupport::TempFolder pasta;
    QString caminho = pasta.path();
    while (caminho.size() < 320) caminho += QLatin1Char('/') + QString(60, QLatin1Char('p'));
    // The folders are made before the guard object, which puts the application database inside
    // them as well.
    ASSERT_TRUE(QDir().mkpath(caminho));
    AberturaNaPasta a(caminho);
    ASSERT_TRUE(a.modulo.PreparaBancoDeDados()) << a.modulo.MensagemFalha;
    const QString arquivo = a.modulo.NomeCompletoBancoDeDados();
    // The limit is on bytes, so the path is measured in UTF-8. The loop above stops at 320
    // characters or more, which leaves room for any temporary folder.
    ASSERT_GT(arquivo.toUtf8().size(), 255) << arquivo.toStdString();
    EXPECT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
    // A look-up that cut or refused the long name would show up here among the steps left out,
    // even with the opening itself successful.
    EXPECT_TRUE(a.modulo.EtapasNaoExecutadas.filter(QStringLiteral("truncation")).isEmpty()) << a.modulo.EtapasNaoExecutadas;
    a.modulo.FechaBancoDeDados();
    EXPECT_EQ(GravacaoForcada(arquivo), 1);
    ASSERT_TRUE(a.modulo.PreparaBancoDeDados()) << a.modulo.MensagemFalha;
    EXPECT_EQ(a.modulo.NomeCompletoBancoDeDados(), arquivo);
    // Asked on the module's own connection after the second opening, while the reading before it
    // went through a connection of its own to the closed file.
    EXPECT_TRUE(fb::ForcedWrites(a.modulo.db));
}

// The opening of a new audit, killed as its first step after the file took
// its name begins. Started as a process of its own by the test below.
TEST(DISABLED_AuditOpeningKilled, KilledWhilePreparingTheNewFile) {
    // The folder comes from the environment that the parent test prepares. Without it the test
    // fails at once, so running the disabled tests by hand kills nothing.
    const QString caminho = qEnvironmentVariable(kPastaMorta);
    ASSERT_FALSE(caminho.isEmpty());
    AberturaNaPasta a(caminho);
    a.aoPassar = [](const QString& t) {
        // SIGKILL cannot be caught, so no destructor, rollback or closing runs. The file stays as
        // it was when the step was announced.
        if (t == QLatin1String("Prepara Banco De Dados Xml")) ::raise(SIGKILL);
    };
    a.modulo.PreparaBancoDeDados();
    // Reached only if the step was never announced, and the list of steps then shows how far the
    // opening got.
    ADD_FAILURE() << "the opening was not killed: " << a.passos;
}

TEST(AuditOpeningAfterAKill, AFileWhoseCreatingOpeningWasKilledWritesThroughToTheDiskAtTheNextOpening) {
    testsupport::TempFolder pasta;
    const QString caminho = pasta.path() + QStringLiteral("/programa");
    QDir().mkpath(caminho);
    QString arquivo;
    {
        // The application database, made here so that the killed opening
        // only builds the audit.
        AberturaNaPasta a(caminho);
        // Asked for while the object is alive, because the path is derived from the service record
        // that its destructor clears.
        arquivo = MontaCaminho(servico.PastaEmpresa(), servico.NomeArquivoBancoDadosEmp());
    }
    // The audit must not exist yet, so that the process started below is the one that creates it.
    ASSERT_FALSE(QFileInfo::exists(arquivo)) << arquivo;

    QProcess morta;
    // The child gets a copy of this environment with the folder added, and the parent's own
    // environment is not changed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kPastaMorta), caminho);
    morta.setProcessEnvironment(env);
    morta.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same test program again and has it run only the disabled test, so the opening is
    // killed without taking the present process with it.
    morta.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=DISABLED_AuditOpeningKilled.*"});
    // Waits for at most four minutes, given in milliseconds.
    ASSERT_TRUE(morta.waitForFinished(240000));
    const std::string saida = morta.readAll().toStdString();
    // A process ended by a signal is told apart from one that returned, so a child that finished
    // normally fails here and its output is shown.
    ASSERT_EQ(morta.exitStatus(), QProcess::CrashExit) << saida;
    // Guards against a filter that matches nothing after a renaming: the child must really have
    // started the test.
    ASSERT_NE(saida.find("[ RUN      ] DISABLED_AuditOpeningKilled.KilledWhilePreparingTheNewFile"), std::string::npos)
        << saida;
    // Without a failure in the output, the child ended by the kill and not after a check that went
    // wrong.
    ASSERT_EQ(saida.find("Failure"), std::string::npos) << saida;
    // Killed after the rename, before its preparation put the writes on.
    ASSERT_TRUE(QFileInfo::exists(arquivo)) << arquivo;
    // The flag has to be off at this point, or the opening below would have nothing to put right.
    ASSERT_EQ(GravacaoForcada(arquivo), 0);

    AberturaNaPasta a(caminho);
    ASSERT_TRUE(a.modulo.PreparaBancoDeDados()) << a.modulo.MensagemFalha;
    ASSERT_EQ(a.modulo.NomeCompletoBancoDeDados(), arquivo);
    // The existing file must go through the steps as far as the procedures, and not be taken as
    // prepared because it is there.
    EXPECT_TRUE(a.passos.contains(QStringLiteral("Verifica procedures da empresa"))) << a.passos;
    EXPECT_TRUE(fb::ForcedWrites(a.modulo.db));
    // Closed before the header is read, so the last check sees what remains in the file and not
    // only the state of an open connection.
    a.modulo.FechaBancoDeDados();
    EXPECT_EQ(GravacaoForcada(arquivo), 1);
}

}  // namespace
