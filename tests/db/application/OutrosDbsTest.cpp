#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "db/application/TIbTabFiscalApl.h"
#include "db/application/TdmArqOutrosDbs.h"
#include "fb/Catalog.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDialogs.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kSenha = QStringLiteral("masterkey");

// One new application database per run, built by the schema builder in a
// program folder of its own; every test works on a copy.
struct Modelo {
    // Constructed before the constructor body runs, so the program folder is in place when the
    // builder works out its path. It lives as long as the static Modelo, so the file is still
    // there for the last test that copies it.
    testsupport::ProgramFolder pasta;
    // An empty erro means the build succeeded; SetUp checks it before touching arquivo.
    QString arquivo, erro;
    Modelo() {
        ui::ScriptedDialogs dialogs;
        ui::DialogsScope scope(dialogs);
        fb::Database db;
        TIbTabFiscalApl b;
        b.AtribuiDb(&db);
        b.AtribuiTr(&db.DefaultTransaction());
        b.AtribuiUsuarioSenha(kSenha);
        // SetUp hands this to QFile::copy, so it must be a plain file path with no host in front.
        arquivo = b.NomeBancoDeDadosSemHost();
        try {
            b.AbreBancoDeDados();
            // Commit and close come before anyone copies the file: a copy taken while a connection
            // still had work pending could be incomplete.
            db.DefaultTransaction().Commit();
            db.Close();
        } catch (const fb::Error& e) {
            // The message is kept instead of letting the error out. An exception leaving the
            // constructor would leave the static in Base() uninitialised, and the next test would
            // start the whole build again; this way the build is tried once and SetUp reports the
            // same message in each test.
            erro = e.message();
        }
    }
};

// The local static is built on the first call, from the first SetUp that runs, so a run filtered
// to other tests does not pay for building a database.
Modelo& Base() {
    static Modelo m;
    return m;
}

// Gives the text of an error whichever type was thrown. The program's own error types are asked
// for their message() first; anything else falls back to what(), read as UTF-8 so that accented
// text compares correctly.
QString Erro(const std::exception& e) {
    if (auto f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (auto r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

// Gives each test its own database copy, so rows, generators and triggers left by one test cannot
// reach another. Tests may therefore use fixed keys and expect fresh generators to start at 1.
class OutrosDbs : public ::testing::Test {
protected:
    void SetUp() override {
        const Modelo& m = Base();
        // A failed assertion here ends SetUp and skips the test body, but TearDown still runs.
        // That is why TearDown asks whether db is connected, and why resetting the still empty
        // pointers must be harmless.
        ASSERT_TRUE(m.erro.isEmpty()) << m.erro.toStdString();
        arquivo = tmp.file("APL.GDB");
        ASSERT_TRUE(QFile::copy(m.arquivo, arquivo));
        // The copy takes over the model file's permissions, so it is made readable and writable
        // for the owner whatever those were.
        QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        fb::ConnectParams p;
        p.databaseName = arquivo;
        p.password = kSenha;
        db.setParams(p);
        db.Open();
        // The module is constructed on db, its default transaction and proc, so all three must
        // exist before it and outlast it.
        proc = std::make_unique<fb::StoredProc>(db);
        dm = std::make_unique<TdmArqOutrosDbs>(db, db.DefaultTransaction(), *proc);
    }
    // Takes things down in the reverse of SetUp: the module, then the procedure it was given, then
    // the connection both were built on.
    void TearDown() override {
        dm.reset();
        proc.reset();
        if (db.Connected()) {
            db.DefaultTransaction().Commit();
            db.Close();
        }
    }

    // CommitRetaining makes the change visible to other connections while keeping the transaction
    // going, so datasets the test already has open are not cut off from it.
    void Executa(const QString& sql) {
        db.ExecuteImmediate(sql);
        db.DefaultTransaction().CommitRetaining();
    }
    // Returns one string per row with the columns joined by '|': a row holding 1 and Zeta comes
    // back as "1|Zeta". It reads through the test's own connection, so uncommitted changes show
    // too.
    QStringList Linhas(const QString& sql) {
        fb::Query q(db);
        q.setSql(sql);
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next()) {
            QStringList cols;
            for (int i = 0; i < q.FieldCount(); ++i) cols << q.Fields(i).AsString();
            out << cols.join('|');
        }
        return out;
    }
    // What another connection sees: only what was committed.
    QStringList LinhasCommitadas(const QString& sql) {
        // A separate connection with the same parameters, opened after the action under test so
        // that it sees everything committed until then. Unlike Linhas, it returns the first column
        // only.
        fb::Database outra(db.params());
        outra.Open();
        fb::Query q(outra);
        q.setSql(sql);
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next()) out << q.Fields(0).AsString();
        q.Close();
        outra.DefaultTransaction().Commit();
        outra.Close();
        return out;
    }
    // Walks the rows by number with FieldAt, with no First or Next of its own. The tests also pass
    // it the address of a table, not just a query.
    static QStringList Coluna(fb::Query* q, const QString& campo) {
        QStringList out;
        for (int r = 0; r < q->RecordCount(); ++r) out << q->FieldAt(r, q->FieldIndex(campo)).AsString();
        return out;
    }

    // Declared first and so destroyed last: the folder is removed only after db and the objects
    // built on it are gone.
    testsupport::TempFolder tmp;
    QString arquivo;
    fb::Database db;
    std::unique_ptr<fb::StoredProc> proc;
    std::unique_ptr<TdmArqOutrosDbs> dm;
};

// With every pair in use, both ways of opening a query must fail with the same message, and a pair
// given back must be usable at once. Opening a table is what occupies a pair; the loop also pins
// that pairs are handed out in order, from 1 to NumeroPares.
TEST_F(OutrosDbs, AllPairsTakenRefuseBothOperationsUntilAGridGivesOneBack) {
    Executa("INSERT INTO VIST_PROC_CATEG (CODIGO, DESCRICAO) VALUES (1, 'Categoria')");
    for (int i = 1; i <= TdmArqOutrosDbs::NumeroPares; ++i) EXPECT_EQ(dm->AbreTabela("VIST_PROC_CATEG", ""), &dm->Ds(i));
    EXPECT_EQ(dm->PegaQueryGenericoVazio(), nullptr);
    for (int filtro : {0, 2}) {
        try {
            dm->CsProcessosVistoria("", filtro);
            FAIL() << "a 46th pair was handed out";
        } catch (const std::exception& e) {
            EXPECT_EQ(Erro(e), "NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");
        }
    }
    try {
        dm->AbreTabela("VIST_PROC_TIPOS", "");
        FAIL() << "a 46th pair was handed out";
    } catch (const std::exception& e) {
        EXPECT_EQ(Erro(e), "NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");
    }

    ui::DBGrid grade;
    // Pair 7 is the only one that will be free, so getting it again below proves it was released
    // and not just found first. The filter rejects every row and is switched on to leave something
    // behind that the release must clear.
    grade.setDataSource(&dm->Ds(7));
    dm->Qr(7).setFilter([](const fb::Query&, int) { return false; });
    dm->Qr(7).setFiltered(true);
    TdmArqOutrosDbs::LiberaGrade(&grade);
    EXPECT_EQ(grade.dataSource(), nullptr);
    EXPECT_FALSE(dm->Qr(7).Active());
    EXPECT_FALSE(dm->Qr(7).Filtered());
    TdmArqOutrosDbs::LiberaGrade(&grade);  // no data source: nothing happens

    // The pair given back is the next one handed out, without the record
    // filter it had.
    EXPECT_EQ(dm->AbreTabela("VIST_PROC_CATEG", ""), &dm->Ds(7));
    // Filtering is switched on again without setting a filter. Had the old one survived, it would
    // reject the single row and the count would be 0 instead of 1.
    dm->Qr(7).setFiltered(true);
    EXPECT_EQ(dm->Qr(7).RecordCount(), 1);
    grade.setDataSource(&dm->Ds(7));
    TdmArqOutrosDbs::LiberaGrade(&grade);
    EXPECT_EQ(dm->CsProcessosVistoria("", 2), &dm->Ds(7));
    EXPECT_TRUE(dm->Qr(7).Active());
}

TEST_F(OutrosDbs, ProcessListFiltersByConclusionAndKeepsProcessesWithoutRegisters) {
    Executa("INSERT INTO VIST_SERVIDOR (CADASTRO, NOME, CARGO) VALUES (77, 'Servidor Sete', 'AFTE')");
    Executa("INSERT INTO VIST_PROC_CATEG (CODIGO, DESCRICAO) VALUES (1, 'Restituição')");
    Executa("INSERT INTO AA101_OSAPL (CODIGO, DATA, PERIODO_INI, PERIODO_FIM) VALUES (5, '2024-03-01', '2023-01-01', "
            "'2023-12-31')");
    // CODIGO is 1 while INSCRICAO is 180000019, the value the processes carry in CONTRIBUINTE. The
    // taxpayer's name can therefore be found only through INSCRICAO. The doubled quote is SQL's
    // way of writing one apostrophe.
    Executa("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) VALUES "
            "(1, 12345678000199, 0, 0, 'Comércio D''Oeste', 180000019)");
    // The last value, CONTROLE, decides which lists a process appears in. The rows are inserted
    // out of order so that a sorted result cannot come from insertion order.
    const char* procs[] = {
        "'P3', 77, 1, 1, 1, 5, 180000019, 0, NULL",
        "'P1', 99, 9, 1, 1, 8, 555, 0, 1",  // servant, category, order and taxpayer unknown
        "'P2', 77, 1, 1, 1, 5, 180000019, 0, NULL",
        "'P4', 77, 1, 1, 1, 5, 180000019, 0, 2",
    };
    for (const char* v : procs)
        Executa(QStringLiteral("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, "
                               "CONTRIBUINTE, COD_SITUACAO, CONTROLE) VALUES (%1)")
                    .arg(QString::fromLatin1(v)));
    struct Caso {
        int filtro;
        QStringList processos;
    };
    // Filter 0 keeps rows whose CONTROLE is NULL, giving P2 and P3; filter 1 keeps P1, whose
    // CONTROLE is 1. Filters 2 and -1 restrict nothing, so P4, with CONTROLE 2, shows only there.
    for (const Caso& c : {Caso{0, {"P2", "P3"}}, Caso{1, {"P1"}}, Caso{2, {"P1", "P2", "P3", "P4"}},
                          Caso{-1, {"P1", "P2", "P3", "P4"}}}) {
        ui::DataSource* ds = dm->CsProcessosVistoria("", c.filtro);
        EXPECT_EQ(Coluna(ds->DataSet(), "NUMERO_TALPO"), c.processos) << c.filtro;
        // Closing the query gives the pair back; without it each round would occupy another one.
        ds->DataSet()->Close();
    }

    ui::DataSource* ds = dm->CsProcessosVistoria("", 2);
    fb::Query* q = ds->DataSet();
    ASSERT_TRUE(q->Locate("NUMERO_TALPO", "P2"));
    EXPECT_EQ(q->FieldByName("NOME_CONTRIBUINTE").AsString(), QString::fromUtf8("Comércio D'Oeste"));
    EXPECT_EQ(q->FieldByName("NOME_DO_SERVIDOR").AsString(), "Servidor Sete");
    EXPECT_EQ(q->FieldByName("CATEGORIA_PROCESSO").AsString(), QString::fromUtf8("Restituição"));
    EXPECT_EQ(q->FieldByName("PERIODO_FISC_INI").AsString(), "01/01/2023");
    // P1 points at registers that do not exist. It must still be listed, with those columns NULL,
    // which an inner join would not allow.
    ASSERT_TRUE(q->Locate("NUMERO_TALPO", "P1"));
    for (const char* campo : {"NOME_CONTRIBUINTE", "NOME_DO_SERVIDOR", "CATEGORIA_PROCESSO", "DATA", "CNPJ"})
        EXPECT_TRUE(q->FieldByName(campo).IsNull()) << campo;
    EXPECT_EQ(q->FieldByName("CONTROLE").AsInteger(), 1);
    q->Close();

    // An ordering of the caller's; anything but column names is refused
    // with the routine's name, and the pair stays free.
    ds = dm->CsProcessosVistoria("A.NUMERO_TALPO DESC", 2);
    EXPECT_EQ(Coluna(ds->DataSet(), "NUMERO_TALPO"), QStringList({"P4", "P3", "P2", "P1"}));
    ds->DataSet()->Close();
    try {
        dm->CsProcessosVistoria("1; DELETE FROM VIST_PROC_CAD2", 2);
        FAIL() << "an ordering that is not a column list was accepted";
    } catch (const std::exception& e) {
        EXPECT_TRUE(Erro(e).startsWith("ERRO TdmArqOutrosDbs::CsProcessosVistoria\n")) << Erro(e).toStdString();
    }
    EXPECT_EQ(dm->PegaQueryGenericoVazio(), &dm->Ds(1));
    // Still four rows: the DELETE carried in the refused ordering never ran.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM VIST_PROC_CAD2"), QStringList{"4"});
}

TEST_F(OutrosDbs, OpensOnlyTablesOfTheCatalogueOrderedByTheirOwnColumns) {
    // Zeta gets the lower key, so ordering by DESCRICAO gives the opposite of key order and cannot
    // pass by chance.
    Executa(QString::fromUtf8("INSERT INTO VIST_PROC_TIPOS (CODIGO, DESCRICAO) VALUES (1, 'Zeta')"));
    Executa(QString::fromUtf8("INSERT INTO VIST_PROC_TIPOS (CODIGO, DESCRICAO) VALUES (2, 'Alfa')"));
    ui::DataSource* ds = dm->AbreTabela("vist_proc_tipos", "DESCRICAO");
    // The name was given in lower case but the statement carries it in upper case.
    EXPECT_EQ(ds->DataSet()->sqlText(), "SELECT * FROM VIST_PROC_TIPOS\norder by DESCRICAO");
    EXPECT_EQ(Coluna(ds->DataSet(), "DESCRICAO"), QStringList({"Alfa", "Zeta"}));
    ds->DataSet()->Close();

    struct Caso {
        const char* tabela;
        const char* ordem;
    };
    for (const Caso& c : {Caso{"NAO_EXISTE", ""}, Caso{"VIST_PROC_TIPOS; DELETE FROM VIST_PROC_TIPOS", ""},
                          Caso{"VIST_PROC_TIPOS", "NAO_EXISTE"}, Caso{"VIST_PROC_TIPOS", "CODIGO; DELETE"},
                          Caso{"VIST_PROC_TIPOS", "(SELECT 1 FROM RDB$DATABASE)"}}) {
        EXPECT_THROW(dm->AbreTabela(c.tabela, c.ordem), std::exception) << c.tabela << " / " << c.ordem;
        // Asking for a free pair does not occupy it, so the same pair 1 is expected after each
        // refusal.
        EXPECT_EQ(dm->PegaQueryGenericoVazio(), &dm->Ds(1));
    }
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM VIST_PROC_TIPOS"), QStringList{"2"});
}

TEST_F(OutrosDbs, EachTableDrawsNewKeysFromItsOwnKeyProcedure) {
    struct Caso {
        // A reference, not a copy: each case works on the module's own table.
        fb::Table& t;
        QStringList campos;  // required columns besides CODIGO, as NAME=value
    };
    const std::vector<Caso> casos = {
        {dm->TbVistProcCad, {"NUMERO_TALPO=T-1", "SERVIDOR=1", "CATEGORIA=1", "TIPO=1", "FORMATO=1", "OS=1",
                             "CONTRIBUINTE=1"}},
        {dm->TbVistProcCateg, {"DESCRICAO=x"}},
        {dm->TbVistProcFormat, {"DESCRICAO=x"}},
        {dm->TbVistProcTipo, {"DESCRICAO=x"}},
        {dm->TbVistParecerTipo, {"DESCRICAO=x"}},
        {dm->TbVistParecPadrao, {"DESCRICAO=x"}},
        {dm->TbDocGr, {"DESCRICAO=x"}},
        {dm->TbDocSubgr, {"DESCRICAO=x"}},
        {dm->TbDocItem, {"DESCRICAO=x"}},
        {dm->TbVistIntimaCad, {"DESCRICAO=x"}},
        {dm->TbVistIntimaItens, {"PERIODO=x"}},
        {dm->TbVistContrib, {"NOME=x"}},
        {dm->TbAutoridades, {"NOME=x"}},
        {dm->TbAnexos, {"DESCRICAO=x"}},
        {dm->TbAnexosParec, {"CODIGO_ANEXO=1", "CODIGO_PROC=1"}},
    };
    // Each generator starts elsewhere, so a key from a wrong one shows.
    int base = 100;
    for (const Caso& c : casos) {
        // Generators are set to 100, 200, 300 and so on in list order, so the first table must
        // draw 101 and the second 201.
        Executa(QStringLiteral("SET GENERATOR GEN_%1 TO %2").arg(c.t.TableName()).arg(base));
        base += 100;
    }
    base = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.t.TableName().toStdString());
        c.t.Open();
        c.t.Insert();
        // Splits each entry at its first '=': "NUMERO_TALPO=T-1" gives the field NUMERO_TALPO and
        // the value T-1.
        for (const QString& f : c.campos) c.t.FieldByName(f.section('=', 0, 0)).setAsString(f.section('=', 1));
        c.t.Post();
        EXPECT_EQ(c.t.FieldByName("CODIGO").AsInteger(), base + 1);
        // The test commits nothing after Post, so the second connection sees the row only if
        // posting commits it. This must run before the second insert, as it expects exactly one
        // row.
        EXPECT_EQ(LinhasCommitadas(QStringLiteral("SELECT CODIGO FROM %1").arg(c.t.TableName())),
                  QStringList{QString::number(base + 1)});
        // A row that comes with its key keeps it and leaves the generator alone.
        c.t.Insert();
        for (const QString& f : c.campos) c.t.FieldByName(f.section('=', 0, 0)).setAsString(f.section('=', 1));
        // For the first table this is 150, and the generator must still stand at 101 afterwards.
        c.t.FieldByName("CODIGO").setAsInteger(base + 50);
        c.t.Post();
        EXPECT_EQ(fb::catalog::GeneratorValue(db, "GEN_" + c.t.TableName()), base + 1);
        base += 100;
    }
}

TEST_F(OutrosDbs, ProcessWithoutAServantIsRefusedButKeepsItsKey) {
    Executa("INSERT INTO VIST_SERVIDOR (CADASTRO, NOME) VALUES (12, 'Maria')");
    Executa("INSERT INTO VIST_OS_CAD (CODIGO, NUMERO) VALUES (3, 'OS-3/2024')");
    Executa("INSERT INTO VIST_PROC_CATEG (CODIGO, DESCRICAO) VALUES (4, 'Categoria')");
    dm->TbVistServidor.Open();
    dm->TbVistOs.Open();
    dm->TbVistProcCateg.Open();
    fb::Table& t = dm->TbVistProcCad;
    t.Open();
    t.Insert();
    try {
        t.Post();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(Erro(e), "faltou NUMERO_TALPO");
    }
    t.FieldByName("NUMERO_TALPO").setAsString("T-9");
    try {
        t.Post();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(Erro(e), "faltou SERVIDOR");
    }
    // A refused Post leaves the record in insert mode with what was typed. The key was drawn
    // before the required fields were checked, and later attempts reuse it: after three calls to
    // Post the generator is still at 1.
    EXPECT_EQ(t.State(), fb::DataSetState::Insert);
    EXPECT_EQ(t.FieldByName("CODIGO").AsInteger(), 1);
    EXPECT_EQ(t.FieldByName("NUMERO_TALPO").AsString(), "T-9");
    for (const char* f : {"SERVIDOR=12", "CATEGORIA=4", "TIPO=1", "FORMATO=1", "OS=3", "CONTRIBUINTE=1"})
        t.FieldByName(QString(f).section('=', 0, 0)).setAsString(QString(f).section('=', 1));
    t.Post();
    EXPECT_EQ(t.FieldByName("CODIGO").AsInteger(), 1);
    EXPECT_EQ(fb::catalog::GeneratorValue(db, "GEN_VIST_PROC_CAD"), 1);
    // Its registers show by their keys.
    EXPECT_EQ(t.FieldByName("NomeServid").AsString(), "Maria");
    EXPECT_EQ(t.FieldByName("PegaOs").AsString(), "OS-3/2024");
    EXPECT_EQ(t.FieldByName("NomeCateg").AsString(), "Categoria");
    EXPECT_TRUE(t.FieldByName("NomeContrib").IsNull());
}

// The link table is a detail of TbVistOs: moving the order changes the rows it shows, and a new
// row takes its CODIGO_OS from the current order.
TEST_F(OutrosDbs, ServiceOrderTaxpayersFollowTheirOrderAndShowTheTaxpayer) {
    Executa("INSERT INTO VIST_OS_CAD (CODIGO, NUMERO) VALUES (1, 'OS-1')");
    Executa("INSERT INTO VIST_OS_CAD (CODIGO, NUMERO) VALUES (2, 'OS-2')");
    Executa(QString::fromUtf8("INSERT INTO VIST_CONTRIB (CODIGO, INSCRICAO, CNPJ, NOME) VALUES "
                              "(8, 180000019, '12.345.678/0001-99', 'Padaria São João')"));
    Executa("INSERT INTO VIST_OS_CONTRIB (CODIGO_OS, CODIGO_CONTRIB) VALUES (2, 8)");
    dm->QrLkOsContrib.Open();
    dm->TbVistOs.Open();
    fb::Table& t = dm->TbVistOsContrib;
    t.Open();
    EXPECT_TRUE(t.IsEmpty());  // order 1 has no taxpayer
    dm->TbVistOs.Next();
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("Nome").AsString(), QString::fromUtf8("Padaria São João"));
    EXPECT_EQ(t.FieldByName("CNPJ").AsString(), "12.345.678/0001-99");
    EXPECT_EQ(t.FieldByName("Inscricao").AsString(), "180000019");

    // A grid on the table's data source shows the looked-up columns too.
    ui::DBGrid grade;
    grade.setDataSource(&dm->DsTbVistOsContrib);
    QAbstractItemModel* modelo = grade.queryModel();
    ASSERT_EQ(modelo->rowCount(), 1);
    QStringList titulos, celulas;
    for (int c = 0; c < modelo->columnCount(); ++c) {
        titulos << modelo->headerData(c, Qt::Horizontal).toString();
        celulas << modelo->index(0, c).data().toString();
    }
    // The table's own three columns come first and the looked-up ones after them, which is why the
    // name is read from cell 3.
    EXPECT_EQ(titulos, QStringList({"CODIGO_OS", "CODIGO_CONTRIB", "OBS", "Nome", "CNPJ", "Inscricao"}));
    EXPECT_EQ(celulas.at(3), QString::fromUtf8("Padaria São João"));

    dm->TbVistOs.First();
    t.Insert();
    EXPECT_EQ(t.FieldByName("CODIGO_OS").AsInteger(), 1);
    try {
        t.Post();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(Erro(e), QString::fromUtf8("CAMPO CODIGO_CONTRIB NÃO PODE ESTAR VAZIO"));
    }
    // Each refusal is tested with just one key missing, so the message must name that one. The
    // record is still being inserted, so the fields can be corrected and posted again.
    t.FieldByName("CODIGO_OS").Clear();
    t.FieldByName("CODIGO_CONTRIB").setAsInteger(8);
    try {
        t.Post();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(Erro(e), QString::fromUtf8("CAMPO CODIGO_OS NÃO PODE ESTAR VAZIO"));
    }
    t.FieldByName("CODIGO_OS").setAsInteger(1);
    t.Post();
    EXPECT_EQ(modelo->rowCount(), 1);  // the grid follows the order the detail shows
    EXPECT_EQ(t.FieldByName("Nome").AsString(), QString::fromUtf8("Padaria São João"));
    // The new link for order 1 has been committed beside the existing one for order 2, though the
    // detail shows just one row at a time.
    EXPECT_EQ(LinhasCommitadas("SELECT CODIGO_OS FROM VIST_OS_CONTRIB ORDER BY 1"), QStringList({"1", "2"}));
    EXPECT_EQ(dm->TbVistIntimaCad.EditMask("DATA_INTIMA"), "!99/99/00;1;_");
    EXPECT_EQ(dm->TbVistIntimaCad.EditMask("CIENCIA_HORA"), "!90:00;1;_");
}

TEST_F(OutrosDbs, DeletingACompanyTakesItsEstablishmentsInTheSameTransaction) {
    Executa("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME) VALUES (1, 'Empresa Um')");
    Executa("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME) VALUES (2, 'Empresa Dois')");
    Executa("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME) VALUES (10, 1, 'Matriz')");
    Executa("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME) VALUES (11, 1, 'Filial')");
    Executa("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME) VALUES (20, 2, 'Outra')");
    Executa("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO) VALUES (100, 10, '2023')");
    // The second company cannot be deleted.
    Executa("CREATE EXCEPTION E_EMPRESA_PRESA 'empresa presa'");
    db.DefaultTransaction().Commit();
    // The trigger raises its exception only for company 2, so deleting company 1 succeeds and the
    // next delete fails.
    Executa("CREATE TRIGGER T_EMPRESA_PRESA FOR AUD_01_EMPRESA BEFORE DELETE AS BEGIN "
            "IF (OLD.CODIGO = 2) THEN EXCEPTION E_EMPRESA_PRESA; END");
    db.DefaultTransaction().Commit();

    dm->TbAudEmp.Open();
    dm->TbAudEstab.Open();
    EXPECT_EQ(Coluna(&dm->TbAudEstab, "CODIGO"), QStringList({"10", "11"}));
    dm->TbAudEmp.Delete();
    EXPECT_EQ(LinhasCommitadas("SELECT CODIGO FROM AUD_01_EMPRESA"), QStringList{"2"});
    EXPECT_EQ(LinhasCommitadas("SELECT CODIGO FROM AUD_02_ESTAB"), QStringList{"20"});
    // The cascade goes one level down: period 100 stays although its establishment 10 was deleted.
    EXPECT_EQ(LinhasCommitadas("SELECT CODIGO FROM AUD_03_PERIODO"), QStringList{"100"});
    EXPECT_EQ(Coluna(&dm->TbAudEstab, "CODIGO"), QStringList{"20"});  // the detail follows the next company

    // Company 2 is now current and its delete fails in the trigger. Establishment 20 must survive
    // with it.
    EXPECT_THROW(dm->TbAudEmp.Delete(), std::exception);
    EXPECT_EQ(LinhasCommitadas("SELECT CODIGO FROM AUD_01_EMPRESA"), QStringList{"2"});
    EXPECT_EQ(LinhasCommitadas("SELECT CODIGO FROM AUD_02_ESTAB"), QStringList{"20"});
    // Checked on the test's own connection as well: a removal undone by rollback shows the row
    // here, while one merely left pending would hide it.
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD_02_ESTAB"), QStringList{"20"});
}

TEST_F(OutrosDbs, CommandsAreCommittedAtOnce) {
    dm->EnviaComando(QString::fromUtf8("INSERT INTO VIST_CAD_ANEXOS (CODIGO, DESCRICAO) VALUES (1, 'Cópia do RG')"));
    // Nothing is committed by the test, so the row is visible from outside only because
    // EnviaComando commits it.
    EXPECT_EQ(LinhasCommitadas("SELECT DESCRICAO FROM VIST_CAD_ANEXOS"), QStringList{QString::fromUtf8("Cópia do RG")});
    EXPECT_THROW(dm->EnviaComando("INSERT INTO NAO_EXISTE VALUES (1)"), fb::Error);
}
