/*
 * Swaps the program's globals (ini, query modules, audit module, current service, workbench
 * window, message reporter) for objects the fixture owns, and puts the former ones back after each
 * test. SetUp goes in order of dependence: the application database and its records come first,
 * then the service read from them, then the audit file whose path the service gives, then the
 * window. TearDown undoes this from the window backwards. Tests drive the window, queue answers in
 * the dialog script before the click that needs them, and read results through separate
 * connections that see committed rows only.
 */
#pragma once

// The audit workbench on real databases in a temporary program folder: a
// copy of the model application database with one audited company
// (establishment 101, exercises 2010 and 2011) chosen as the current
// service, and a copy of the model audit database put where that audit's
// file belongs, opened and prepared by an audit database module of the
// test's own. Both query modules are bound to them as the program binds
// them; dialogs come from a script and the message window's reports are
// recorded.

#include "ConsultasTeste.h"
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "records/Geralbrevanton.h"
#include "common/IniAplicacao.h"
#include "common/TFrMensBrevanton2.h"
#include "audit/TFrAuditorias.h"
#include "db/audit/Tdmdbemp.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "common/Geralbrevanton_4.h"
#include "records/TInfServico.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>


namespace bancadateste {

class Bancada : public ::testing::Test {
protected:
    // An ASSERT that fails here ends SetUp at that line, yet TearDown still runs, so it has to
    // cope with a database not opened or a window not made. An ASSERT inside a helper such as
    // CarregaServico ends just that helper.
    void SetUp() override {
        dadosAnterior = DadosNaPastaAplicacao;
        DadosNaPastaAplicacao = true;
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        // The lambda keeps a pointer to this fixture, so TearDown must put the earlier reporter
        // back before the fixture goes. The list in the middle is dropped: a report is kept as
        // "message | detail".
        relatorAnterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList&, const QString& d) { relatos << (m + QStringLiteral(" | ") + d); });
        iniAnterior = IniAplicacao;
        ini = std::make_unique<ini::IniFile>(NomeArquivoIniAplicacao());
        IniAplicacao = ini.get();
        receitas = {Geralbrevanton::ReceitasAntecTotal, Geralbrevanton::ReceitasAntecParcial};

        // The installation's municipality list, of two rows: an audit opens
        // leaving no table out.
        {
            QDir().mkpath(pasta.file(QStringLiteral("PreencheTabelas")));
            // The QFile is local to this block, so it is flushed and closed before the audit
            // module opens below.
            QFile lista(pasta.file(QStringLiteral("PreencheTabelas/AA_010CAD_MUNIC.txt")));
            ASSERT_TRUE(lista.open(QIODevice::WriteOnly));
            lista.write("1;ABADIA DE GOIAS;50;GO\r\n2;ABADIA DOS DOURADOS;104;MG\r\n");
        }
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
        fb::ConnectParams p;
        p.databaseName = pasta.file(QStringLiteral("APL.GDB"));
        p.password = QStringLiteral("masterkey");
        apl.setParams(p);
        apl.Open();
        // One transaction is shared by the query module, the audit module and the fixture's own
        // SQL, so it is started here once, before it is handed out.
        apl.DefaultTransaction().StartTransaction();
        dmApl.AtribuiDb(&apl, &apl.DefaultTransaction());
        dmApl.AtribuiIni(ini.get());
        aplAnterior = dmarquivosapl;
        dmarquivosapl = &dmApl;
        // Must come before CarregaServico, which selects these rows and fails when one is missing.
        Cadastros();
        servicoAnterior = servico;
        CarregaServico();

        empAnterior = dmdbemp;
        emp = std::make_unique<Tdmdbemp>();
        dmdbemp = emp.get();
        emp->AtribuiBancoAplicacao(&apl, &apl.DefaultTransaction());
        emp->MensagemAguarde = [](const QString&) {};
        emp->Aviso = [this](const QString& t) { avisos << t; };
        // The audit's folder and file name come from the service, so the copy can't be made before
        // the service is loaded. With copiaAuditoria false the module exists but has no database
        // open.
        if (copiaAuditoria()) {
            QDir().mkpath(servico.PastaEmpresa());
            ASSERT_TRUE(QFile::copy(ArquivoAuditoriaXmlModelo(), ArquivoAuditoria()));
            ASSERT_TRUE(emp->AbreBancoDeDados()) << emp->MensagemFalha.toStdString();
        }
        dmAnterior = dmarquivos;
        dmarquivos = &dm;
        dm.AtribuiModuloApl(&dmApl);
        dm.AtribuiIni(ini.get());
        dm.AtribuiDb(&emp->db, &emp->tr);
        // Commands of the query module go through the audit module too, the same way as the
        // fixture's Sql.
        dm.DefineComandoDb([this](const QString& t) { emp->EnviaComandoDb(t); });
        janelaAnterior = FrAuditorias;
        // Built last, when the globals above already point at the test's objects.
        w = std::make_unique<TFrAuditorias>();
        FrAuditorias = w.get();
    }
    void TearDown() override {
        FechaJanelasModais(false);
        w.reset();
        FrAuditorias = janelaAnterior;
        dmarquivos = dmAnterior;
        // The query module is a member and outlives emp, whose database and transaction it points
        // to, so it is unbound before emp is destroyed. The same holds for dmApl and the
        // application database below.
        dm.AtribuiDb(nullptr, nullptr);
        emp.reset();
        dmdbemp = empAnterior;
        servico = servicoAnterior;
        dmarquivosapl = aplAnterior;
        dmApl.AtribuiDb(nullptr, nullptr);
        if (apl.Connected()) {
            // The shared transaction is normally still open here, as SqlApl commits with
            // retaining; it is ended before the connection closes.
            if (apl.DefaultTransaction().InTransaction()) apl.DefaultTransaction().Commit();
            apl.Close();
        }
        Geralbrevanton::ReceitasAntecTotal = receitas.first;
        Geralbrevanton::ReceitasAntecParcial = receitas.second;
        Geralbrevanton::ParametrosEmp.Limpa();
        IniAplicacao = iniAnterior;
        TFrMensBrevanton2::DefineRelator(relatorAnterior);
        escopo.reset();
        DadosNaPastaAplicacao = dadosAnterior;
    }
    // Whether SetUp puts the model audit database in place and prepares it.
    virtual bool copiaAuditoria() const { return true; }

    void SqlApl(const char* s) {
        apl.ExecuteImmediate(QString::fromUtf8(s));
        // Retaining makes the row permanent while leaving the transaction open for the modules
        // that were given a pointer to it.
        apl.DefaultTransaction().CommitRetaining();
    }
    void Sql(const QString& s) { emp->EnviaComandoDb(s); }
    void Cadastros() {
        // The rows hang together by key: the establishment carries the company's code and both
        // periods carry establishment 101. Period 1002 is stored but not made current.
        SqlApl("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) "
               "VALUES (11222333000181, 'ALFA COMERCIO LTDA', 'ALFA', 290000001)");
        SqlApl("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
               "END_NUMERO, END_BAIRRO, END_MUNICIPIO, END_UF) VALUES (101, 11222333000181, 'ALFA MATRIZ', 290000001, "
               "11222333000181, 'RUA', 'DAS FLORES', '10', 'CENTRO', 'PALMAS', 'TO')");
        SqlApl("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
               "VALUES (1001, 101, 'EXERCICIO 2010', '2010-01-01', '2010-12-31')");
        SqlApl("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
               "VALUES (1002, 101, 'EXERCICIO 2011', '2011-01-01', '2011-12-31')");
    }
    // The current service: ALFA, establishment 101, exercise 2010.
    void CarregaServico() {
        // Starts from a blank record, so nothing of an earlier service stays in a field the three
        // loads don't fill.
        servico = TInfServico();
        // Runs one select and hands over the query standing on its first row; the query closes
        // with the call, so a loader must take what it needs at once.
        auto le = [this](const char* sql, const std::function<void(const fb::Query&)>& carrega) {
            fb::Query q(apl, &apl.DefaultTransaction());
            q.setSql(QString::fromUtf8(sql));
            q.Open();
            ASSERT_FALSE(q.Eof()) << sql;
            carrega(q);
        };
        le("SELECT * FROM AUD_01_EMPRESA WHERE CODIGO = 11222333000181",
           [](const fb::Query& q) { servico.CarregaEmpresa(q); });
        le("SELECT * FROM AUD_02_ESTAB WHERE CODIGO = 101", [](const fb::Query& q) { servico.CarregaEstab(q); });
        le("SELECT * FROM AUD_03_PERIODO WHERE CODIGO = 1001", [](const fb::Query& q) { servico.CarregaExercicio(q); });
        ASSERT_TRUE(servico.ServicoValido());
    }
    QString ArquivoAuditoria() const {
        return QDir(servico.PastaEmpresa()).filePath(servico.NomeArquivoBancoDadosEmp());
    }
    // The revenue codes of the company settings (group 3 of PARAMETROS).
    void Receitas(const QString& total, const QString& parcial) {
        // Deleting first keeps a repeated call from leaving two rows of one name. A null argument
        // then leaves its row out, while an empty string that isn't null stores an empty value.
        Sql(QStringLiteral("DELETE FROM PARAMETROS WHERE NOME IN ('ANTECIP_TOTAL', 'ANTECIP_PARCIAL')"));
        if (!total.isNull())
            Sql(QStringLiteral("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (3, 'ANTECIP_TOTAL', '%1')").arg(total));
        if (!parcial.isNull())
            Sql(QStringLiteral("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (3, 'ANTECIP_PARCIAL', '%1')")
                    .arg(parcial));
    }
    // The first column of the first row of a select on the audit database
    // read through a connection of its own ("<sem linha>", "<nulo>").
    QString ValorNoArquivo(const QString& sql) {
        fb::ConnectParams p;
        p.databaseName = ArquivoAuditoria();
        p.password = QStringLiteral("masterkey");
        fb::Database db(p);
        db.Open();
        QString r;
        {
            // The inner block destroys the query before its connection is closed.
            fb::Query q(db, &db.DefaultTransaction());
            q.setSql(sql);
            q.Open();
            r = q.Eof() ? QStringLiteral("<sem linha>") : (q.Fields(0).IsNull() ? QStringLiteral("<nulo>") : q.Fields(0).AsString());
        }
        db.Close();
        return r;
    }
    QStringList Erros() const {
        QStringList r;
        // Walks everything shown since the script was last cleared, in order; Mensagens takes the
        // messages with any other icon.
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message && s.icon == ui::Dialogs::Icon::Error) r << s.text;
        return r;
    }
    QStringList Mensagens() const {
        QStringList r;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message && s.icon != ui::Dialogs::Icon::Error) r << s.text;
        return r;
    }
    QString PaginaAtual() const { return w->PageControl1->ActivePage()->objectName(); }

    // While on, every modal window that opens is recorded by its object name
    // and closed as the user's Cancel would close it.
    void FechaJanelasModais(bool ligar) {
        // Also called by TearDown when no timer was ever started, hence the test of the pointer.
        if (!ligar) {
            if (fechador) fechador->stop();
            fechador.reset();
            return;
        }
        fechador = std::make_unique<QTimer>();
        // A modal window holds the test inside its own event loop, so a timer firing in that loop
        // is what can still close it.
        fechador->setInterval(5);
        QObject::connect(fechador.get(), &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            // The workbench itself is left alone even when it is the active modal window.
            if (!m || m == w.get()) return;
            abertas << m->objectName();
            if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
            else m->close();
        });
        fechador->start();
    }

    // Declared first and so destroyed last, after the members that keep files open in it.
    testsupport::ProgramFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    QStringList relatos, avisos, abertas;
    TFrMensBrevanton2::Relator relatorAnterior;
    std::unique_ptr<ini::IniFile> ini;
    ini::IniFile* iniAnterior = nullptr;
    fb::Database apl;
    Tdmarquivosapl dmApl;
    Tdmarquivosapl* aplAnterior = nullptr;
    std::unique_ptr<Tdmdbemp> emp;
    Tdmdbemp* empAnterior = nullptr;
    Tdmarquivos dm;
    Tdmarquivos* dmAnterior = nullptr;
    std::unique_ptr<TFrAuditorias> w;
    TFrAuditorias* janelaAnterior = nullptr;
    TInfServico servicoAnterior;
    std::pair<QString, QString> receitas;
    std::unique_ptr<QTimer> fechador;
    bool dadosAnterior = false;
};

}  // namespace bancadateste
