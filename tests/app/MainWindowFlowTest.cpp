// Entering the application through the main window: ENTRAR, the office and
// user pages, the menu page, "&Retornar", closing and the next start, over a
// real application database in a temporary program folder.

#include "DiscoPequeno.h"
#include "GravacaoQueFalha.h"
#include "JanelaNaTela.h"
#include "SaidasComDigitacao.h"
#include "TestSupport.h"
#include "records/Geralbrevanton.h"
#include "common/IniAplicacao.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "app/TFrInicial.h"
#include "app/TFrInicialCorrigeErrosApl.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "common/TFrMensBrevanton2.h"
#include "audit/TFrAuditorias.h"
#include "audit/TFrSelServico.h"
#include "db/audit/Tdmdbemp.h"
#include "db/query/Tdmarquivos.h"
#include "registers/TFrCadastros.h"
#include "ui/Dialogs.h"
#include "imports/zuf/TFrImportaZufApl.h"
#include "db/application/Tdmdbapl.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "records/TInfServico.h"
#include "registers/TFrCadastrosApl.h"
#include "common/CadastroPagina.h"
#include "fb/Table.h"
#include "db/application/TListRelatorios.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QDialog>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

#include <sys/mount.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <map>
#include <memory>

// Text of the source (UTF-8) as a QString.
static QString U(const char* s) { return QString::fromUtf8(s); }
// Failures print texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QString Cfg() { return NomeArquivoIniAplicacao(); }

// Screenshots of the pages, kept for a person to look at.
void Fotografa(QWidget* w, const QString& nome) {
    const QString pasta = QDir::temp().filePath(QStringLiteral("brevanton_telas"));
    QDir().mkpath(pasta);
    ASSERT_TRUE(w->grab().save(pasta + QLatin1Char('/') + nome + QStringLiteral(".png")));
}

// A value of a two-column name/value grid.
QString ValorGrade(QTableWidget* g, const QString& nome) {
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0) && g->item(r, 0)->text() == nome) return g->item(r, 1) ? g->item(r, 1)->text() : QString();
    return QStringLiteral("<sem linha ") + nome + QLatin1Char('>');
}

// The files the program finds beside itself (seed files of the reference
// fill), copied into the temporary program folder.
void CopiaRecursos() {
    const QString destino = Rotinasgerais::DiretorioAplicacao();
    for (const QString& rel : {QStringLiteral("NOVO_NCM_TABELAS_COMPLETO.TXT"), QStringLiteral("DocExigItens.txt")})
        QFile::copy(testsupport::binPath(rel), QDir(destino).filePath(rel));
    QDir origem(testsupport::binPath(QStringLiteral("PreencheTabelas")));
    QDir().mkpath(QDir(destino).filePath(QStringLiteral("PreencheTabelas")));
    for (const QString& f : origem.entryList(QDir::Files))
        QFile::copy(origem.filePath(f), QDir(destino).filePath(QStringLiteral("PreencheTabelas/") + f));
}

// One run of the program in the current program folder: the main window and
// the data modules ENTRAR uses, wired as the program entry wires them.
struct Programa {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    QStringList relatos;
    TFrMensBrevanton2::Relator relatorAnterior;
    int encerramentosModulo = 0;
    int encerramentosJanela = 0;
    std::unique_ptr<TFrInicial> janela;
    std::unique_ptr<Tdmdbapl> apl;
    std::unique_ptr<Tdmarquivosapl> arq;
    std::unique_ptr<TFrAguarde> aguarde;
    std::unique_ptr<TFrSelServico> sel;

    explicit Programa(bool copiaRecursos = true) {
        if (copiaRecursos) CopiaRecursos();
        servico = TInfServico();
        OrgaoAtual = TInfOrgao();
        UsuarioAtual = TInfUsuario();
        relatorAnterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList&, const QString&) { relatos << m; });
        janela = std::make_unique<TFrInicial>();
        FrInicial = janela.get();
        janela->EncerraAplicacao = [this] { ++encerramentosJanela; };
        apl = std::make_unique<Tdmdbapl>();
        dmdbapl = apl.get();
        apl->EncerraAplicacao = [this] { ++encerramentosModulo; };
        arq = std::make_unique<Tdmarquivosapl>();
        dmarquivosapl = arq.get();
        arq->AtribuiModuloApl(apl.get());
        arq->AtribuiIni(IniAplicacao);
        aguarde = std::make_unique<TFrAguarde>();
        FrAguarde = aguarde.get();
        sel = std::make_unique<TFrSelServico>();
        FrSelServico = sel.get();
        janela->show();
    }
    ~Programa() {
        if (janela->isVisible()) janela->close();
        FrSelServico = nullptr;
        sel.reset();
        FrAguarde = nullptr;
        aguarde.reset();
        dmarquivosapl = nullptr;
        arq.reset();
        apl.reset();
        FrInicial = nullptr;
        janela.reset();
        TFrMensBrevanton2::DefineRelator(relatorAnterior);
    }

    QStringList linhasAguarde() const { return aguarde->Memo1->toPlainText().split(QLatin1Char('\n')); }
    void entra() {
        janela->Button21->click();
        ASSERT_TRUE(apl->db.Connected()) << dialogos.messages().join(" | ").toStdString();
    }
    // Runs a statement on the application database, committed.
    void executa(const QString& sql) { apl->EnviaComando(sql); }
    QString consulta(const QString& sql) {
        fb::Query q(apl->db, &apl->tr);
        q.SQL() << sql;
        q.Open();
        const QString v = q.Eof() ? QStringLiteral("<nenhuma>") : q.Fields(0).AsString();
        q.Close();
        return v;
    }
};

// Reads one value from the application database file with a connection of its own.
QString ValorNoArquivo(const QString& arquivo, const QString& sql) {
    fb::Database db;
    fb::ConnectParams p = db.params();
    p.databaseName = arquivo;
    p.user = QStringLiteral("SYSDBA");
    db.setParams(p);
    db.Open();
    fb::Query q(db, &db.DefaultTransaction());
    q.SQL() << sql;
    q.Open();
    const QString v = q.Eof() ? QStringLiteral("<nenhuma>") : q.Fields(0).AsString();
    q.Close();
    if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
    db.Close();
    return v;
}

void ExecutaNoArquivo(const QString& arquivo, const QString& sql) {
    fb::Database db;
    fb::ConnectParams p = db.params();
    p.databaseName = arquivo;
    p.user = QStringLiteral("SYSDBA");
    db.setParams(p);
    db.Open();
    db.ExecuteImmediate(sql);
    db.DefaultTransaction().Commit();
    db.Close();
}

const char* kOrgao =
    "INSERT INTO AA001_CADORGAOS (CODIGO, QUZ, QUZ_ABREV, MURZA, MURZA_ABREV, RESUMIDO, TITULAR_NOME, TITULAR_FUNCAO, "
    "REPART_INTIMA, CIDADE, UF) VALUES (7, 'SECRETARIA DA FAZENDA', 'SEFAZ', 'INSPETORIA DE FISCALIZACAO', 'INFIS', "
    "'INFIS/SEFAZ', 'JOANA D''ARC', 'INSPETORA', 'INFIS - SALA 2', 'PORTO VELHO', 'RO')";
const char* kUsuario =
    "INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO, CADASTRO) VALUES (903, 'MARIA AUDITORA', 'AUDITORA FISCAL', "
    "30099)";
// An office and a user of long names, as a state's own are.
const char* kOrgaoNomesLongos =
    "INSERT INTO AA001_CADORGAOS (CODIGO, QUZ, QUZ_ABREV, MURZA, MURZA_ABREV, RESUMIDO, TITULAR_NOME, TITULAR_FUNCAO, "
    "REPART_INTIMA, CIDADE, UF) VALUES (8, 'SECRETARIA DE ESTADO DA FAZENDA E DO PLANEJAMENTO DO TOCANTINS', 'SEFAZ', "
    "'INSPETORIA REGIONAL DE FISCALIZACAO DE MERCADORIAS EM TRANSITO', 'INFIS', 'INFIS/SEFAZ', 'JOANA D''ARC', "
    "'INSPETORA', 'INFIS - SALA 2', 'PALMAS', 'TO')";
const char* kUsuarioNomeLongo =
    "INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO, CADASTRO) VALUES (904, "
    "'MARIA APARECIDA DOS SANTOS FERREIRA DE OLIVEIRA', 'AUDITORA FISCAL DA RECEITA ESTADUAL - CLASSE ESPECIAL', 30100)";

}  // namespace

// ENTRAR with a settings file the disk will not rewrite (it lies, through a
// link, in a folder that refuses): the server they already hold is not
// written again and nothing is said; a server they lack is said unsaved.
// Either way the program enters, and the file is as it was.
TEST(MainWindowEntering, EntrarEntersWhenTheSettingsCannotBeWritten) {
    testsupport::ProgramFolder pasta;
    Programa p;
    ASSERT_NO_FATAL_FAILURE(p.entra());
    // Back to the start page, the database closed.
    p.janela->BitBtn14->click();
    ASSERT_FALSE(p.apl->db.Connected());
    const QString guardadas = pasta.file(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(guardadas));
    const QString real = QDir(guardadas).filePath(QFileInfo(Cfg()).fileName());
    ASSERT_TRUE(QFile::rename(Cfg(), real));
    ASSERT_TRUE(QFile::link(real, Cfg()));
    for (const bool guardado : {true, false}) {
        SCOPED_TRACE(guardado ? "server held" : "server not held");
        if (!guardado) ini::IniFile(Cfg()).DeleteKey(QStringLiteral("SERVIDOR"), QStringLiteral("IXHOST"));
        const QByteArray antes = gravacaoquefalha::Conteudo(real);
        ASSERT_FALSE(antes.isEmpty());
        p.dialogos.clear();
        {
            gravacaoquefalha::PastaQueRecusa recusa(guardadas);
            p.janela->Button21->click();
        }
        EXPECT_TRUE(p.apl->db.Connected());
        EXPECT_EQ(p.janela->PaginaAtual(), QStringLiteral("TabSheet8_2"));
        const QStringList ditos = p.dialogos.messages();
        const QStringList falhas = ditos.filter(QStringLiteral("Não foi possível gravar o arquivo "));
        if (guardado) {
            EXPECT_TRUE(falhas.isEmpty()) << ditos.join(" | ").toStdString();
        } else {
            ASSERT_EQ(falhas.size(), 1) << ditos.join(" | ").toStdString();
            EXPECT_TRUE(falhas.first().startsWith(QStringLiteral("Não foi possível gravar o arquivo ") +
                                                  QDir::toNativeSeparators(Cfg()) + QStringLiteral(": ")))
                << falhas.first().toStdString();
            EXPECT_TRUE(falhas.first().endsWith(QStringLiteral("não foi guardado nas configurações; a entrada segue.")));
        }
        EXPECT_EQ(gravacaoquefalha::Conteudo(real), antes);
        EXPECT_TRUE(QFileInfo(Cfg()).isSymLink());
        p.janela->BitBtn14->click();
    }
}

TEST(MainWindowEntering, FirstStartCreatesTheDatabaseAndLeadsThroughOfficeAndUserToTheMenu) {
    testsupport::ProgramFolder pasta;
    ASSERT_FALSE(QFileInfo::exists(Cfg()));
    QString arquivoDb;
    {
        Programa p;
        TFrInicial& w = *p.janela;
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_1");
        arquivoDb = p.apl->CaminhoBancoDeDados();
        ASSERT_FALSE(QFileInfo::exists(arquivoDb));

        p.entra();
        EXPECT_TRUE(QFileInfo::exists(arquivoDb));
        // The wait window keeps the steps of ENTRAR, in order; no audit was restored.
        const QStringList linhas = p.linhasAguarde();
        const QStringList esperadas = {"PREPARANDO DADOS", "Abrindo Banco De Dados", "adapta banco de dados",
                                       "Preenche Tabelas", "Banco de dados aberto", "recupera parametros"};
        // (the module adds lines of its own between them)
        QStringList minhas;
        for (const QString& l : linhas)
            if (esperadas.contains(l)) minhas << l;
        EXPECT_EQ(minhas, esperadas) << linhas.join(" | ").toStdString();
        EXPECT_EQ(linhas.first(), "PREPARANDO DADOS");
        // Its step over, the wait window is gone from over the office page.
        EXPECT_FALSE(p.aguarde->isVisible());
        EXPECT_EQ(w.TextoPainelStatus(0), "LOCALHOST");
        EXPECT_EQ(w.TextoPainelStatus(1), arquivoDb);
        EXPECT_EQ(ListaRelatorios.Count(), 20);
        EXPECT_FALSE(w.StringGrid1->isVisibleTo(w.TabSheet8_5));
        EXPECT_EQ(Geralbrevanton::DataInicioAPEmissao, "01/01/2016");
        EXPECT_EQ(p.consulta("SELECT VALOR FROM PARAMETROS WHERE GRUPO = 1 AND NOME = 'DataIniAPDataEmissao'"),
                  "01/01/2016");
        // The server is recorded; no office is written before CONTINUAR.
        ini::IniFile cfg(Cfg());
        EXPECT_EQ(cfg.ReadSection("SERVIDOR"), QStringList({"HOST00", "IXHOST"}));
        EXPECT_EQ(cfg.ReadString("SERVIDOR", "HOST00", ""), "LOCALHOST");
        EXPECT_EQ(cfg.ReadString("SERVIDOR", "IXHOST", ""), "LOCALHOST");
        EXPECT_FALSE(cfg.SectionExists("ORGAO"));

        // Office page: its heading and an empty office that cannot be confirmed.
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_2");
        EXPECT_EQ(w.StringGrid4->rowCount(), 11);
        EXPECT_EQ(ValorGrade(w.StringGrid4, "QUZ"), "");
        Fotografa(&w, "2_orgao_vazio");
        p.dialogos.clear();
        w.Button47->click();
        EXPECT_EQ(p.dialogos.messages(), QStringList({U("antes de continuar, defina o órgão ou repartição")}));
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_2");

        // An office of the register, picked; a cancelled pick changes nothing.
        p.executa(kOrgao);
        bool cancela = true;
        w.DefineSeletores(
            [&] {
                TInfOrgao o;
                if (cancela) return o;
                fb::Query q(p.apl->db, &p.apl->tr);
                q.SQL() << "SELECT * FROM AA001_CADORGAOS WHERE CODIGO = 7";
                q.Open();
                o.CarregaDados(q);
                return o;
            },
            [&] { return p.arq->AaObtemDadosCadUsuario("903"); });
        ASSERT_TRUE(w.Button45->isEnabled());
        w.Button45->click();
        EXPECT_EQ(ValorGrade(w.StringGrid4, "QUZ"), "");
        cancela = false;
        w.Button45->click();
        EXPECT_EQ(ValorGrade(w.StringGrid4, "QUZ_ABREV"), "SEFAZ");
        p.dialogos.clear();
        w.Button47->click();
        EXPECT_TRUE(p.dialogos.messages().isEmpty()) << p.dialogos.messages().join("|").toStdString();
        EXPECT_EQ(ini::IniFile(Cfg()).ReadString("ORGAO", "TITULAR_NOME", ""), "JOANA D'ARC");

        // User page: no user yet.
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_3");
        EXPECT_EQ(ValorGrade(w.StringGrid5, "NOME"), "");
        w.Button48->click();
        EXPECT_EQ(p.dialogos.messages().last(), U("antes de continuar, defina o USUÁRIO"));
        p.executa(kUsuario);
        w.Button46->click();
        EXPECT_EQ(ValorGrade(w.StringGrid5, "NOME"), "MARIA AUDITORA");
        Fotografa(&w, "3_usuario");
        p.dialogos.clear();
        w.Button48->click();
        EXPECT_TRUE(p.dialogos.messages().isEmpty());

        // Menu page: the user's and the office's data.
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_4");
        EXPECT_EQ(w.Label15->text(), "903");
        EXPECT_EQ(w.Label16->text(), "MARIA AUDITORA");
        EXPECT_EQ(w.Label17->text(), "AUDITORA FISCAL");
        EXPECT_EQ(w.Label11->text(), "SECRETARIA DA FAZENDA");
        EXPECT_EQ(w.Label12->text(), "SEFAZ");
        EXPECT_EQ(w.Label18->text(), "INSPETORIA DE FISCALIZACAO");
        EXPECT_EQ(w.Label19->text(), "INFIS");
        EXPECT_EQ(w.Label20->text(), "INFIS/SEFAZ");
        EXPECT_EQ(w.Label7->text(), "SECRETARIA DA FAZENDA");
        EXPECT_EQ(w.Label8->text(), "INSPETORIA DE FISCALIZACAO");
        Fotografa(&w, "4_menu");
        ini::IniFile cfg2(Cfg());
        EXPECT_EQ(cfg2.ReadString("USUARIO", "CODIGO", ""), "903");
        EXPECT_EQ(cfg2.ReadString("CADASTRO", "CADASTRO", ""), "30099");

        // The other pages of the menu.
        w.ButtonAuditorias->click();
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_5");
        Fotografa(&w, "5_auditoria");
        w.BitBtn10->click();
        w.ButtonOutrasTabelas->click();
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_7");
        Fotografa(&w, "7_outras_tabelas");
        // The user register of this page only tells that another user is chosen elsewhere.
        p.dialogos.clear();
        w.Button95->click();
        EXPECT_TRUE(p.dialogos.messages().isEmpty());
        w.DefineSeletores([] { return TInfOrgao(); },
                          [&] {
                              TInfUsuario u = p.arq->AaObtemDadosCadUsuario("903");
                              u.CODIGO = "904";
                              return u;
                          });
        w.Button95->click();
        EXPECT_EQ(p.dialogos.messages(),
                  QStringList({U("para selecionar outro usuário, volte para a etapa anterior deste sistema")}));
        EXPECT_EQ(UsuarioAtual.CODIGO, "903");
        w.BitBtnRetornarOutras->click();
        w.Button68->click();
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_8");
        EXPECT_EQ(w.Edit3->text(), "INFIS");
        EXPECT_EQ(w.Edit5->text(), "MARIA AUDITORA");
        EXPECT_EQ(w.Edit6->text(), "AUDITORA FISCAL / CADASTRO 30099");
        Fotografa(&w, "8_etiqueta");
        w.BitBtn22->click();
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_4");

        // Back: menu -> user -> office -> start, which closes the database.
        w.BitBtn11->click();
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_3");
        w.BitBtn12->click();
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_2");
        servico.ParamEmp << "MARCA_DO_TESTE=gravada ao fechar";
        w.BitBtn14->click();
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_1");
        EXPECT_FALSE(p.apl->db.Connected());

        // Closing writes the parameter lists back and leaves the database closed.
        p.dialogos.clear();
        EXPECT_TRUE(w.close());
        EXPECT_TRUE(p.dialogos.messages().isEmpty()) << p.dialogos.messages().join("|").toStdString();
        EXPECT_FALSE(p.apl->db.Connected());
        EXPECT_EQ(p.encerramentosModulo, 0);
    }
    EXPECT_EQ(ValorNoArquivo(arquivoDb, "SELECT VALOR FROM PARAMETROS WHERE GRUPO = 2 AND NOME = 'MARCA_DO_TESTE'"),
              "gravada ao fechar");

    // The next start restores the office and the user.
    {
        Programa p;
        TFrInicial& w = *p.janela;
        EXPECT_TRUE(servico.ParamEmp.isEmpty());
        p.entra();
        EXPECT_TRUE(servico.ParamEmp.contains("MARCA_DO_TESTE=gravada ao fechar")) << servico.ParamEmp.join("|").toStdString();
        EXPECT_EQ(ValorGrade(w.StringGrid4, "MURZA_ABREV"), "INFIS");
        EXPECT_EQ(ini::IniFile(Cfg()).ReadSection("SERVIDOR"), QStringList({"HOST00", "IXHOST"}));
        w.Button47->click();
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_3");
        EXPECT_EQ(ValorGrade(w.StringGrid5, "FUNCAO"), "AUDITORA FISCAL");
        // The register, not the file, gives the user's data.
        EXPECT_EQ(UsuarioAtual.CADASTRO, "30099");
        w.Button48->click();
        EXPECT_EQ(w.PaginaAtual(), "TabSheet8_4");
        EXPECT_EQ(w.Label16->text(), "MARIA AUDITORA");
    }
}

// Panels of the program's windows that keep typing off the question, each
// with why nothing typed there can be lost (or that it is not on it yet).
const QMap<QString, QString>& PermitidosDoPrograma() {
    static const QMap<QString, QString> lista{
        {QStringLiteral("FrInicial:BitBtn8"),
         QStringLiteral("the database settings page: its only box is the drive shown, read-only always")},
        {QStringLiteral("FrIntima:Button6"),
         QStringLiteral("the notice wizard: its Salva stays disabled, nothing of the wizard is stored")},
        {QStringLiteral("FrCadastrosApl:Button151"),
         QStringLiteral("the SIMPLES grid import: its only box is an explanation, read-only always")},
        {QStringLiteral("FrImportaZufApl:Button7"),
         QStringLiteral("the ZUF lists' Salvar writes the lists read from the file; the only box is the Localiza "
                        "search")},
        {QStringLiteral("FrImportaZufApl:Button8"), QStringLiteral("as Button7: a list read from the file")},
        {QStringLiteral("FrImportaZufApl:Button9"), QStringLiteral("as Button7: a list read from the file")},
    };
    return lista;
}

// Every enabled launcher of the menu page and of the other-tables page,
// taken from the pages themselves, after ENTRAR with an office and a user:
// each opens a window, shows another page or tells or asks the user
// something. Modal windows are closed as they open, as Cancel would; each,
// and the main window, keeps no typing off the question but those listed.
TEST(MainWindowLaunchers, EveryEnabledLauncherOfTheMenuLeadsSomewhere) {
    testsupport::ProgramFolder pasta;
    Programa p;
    TFrInicial& w = *p.janela;
    p.entra();
    p.executa(kOrgao);
    p.executa(kUsuario);
    // The registers' pickers answer in the test's place; a call counts as
    // the window they open.
    QStringList abertas;
    w.DefineSeletores(
        [&] {
            abertas << QStringLiteral("seletor de órgão");
            TInfOrgao o;
            fb::Query q(p.apl->db, &p.apl->tr);
            q.SQL() << "SELECT * FROM AA001_CADORGAOS WHERE CODIGO = 7";
            q.Open();
            o.CarregaDados(q);
            return o;
        },
        [&] {
            abertas << QStringLiteral("seletor de usuário");
            return p.arq->AaObtemDadosCadUsuario("903");
        });
    w.Button45->click();
    w.Button47->click();
    w.Button46->click();
    w.Button48->click();
    ASSERT_EQ(w.PaginaAtual(), "TabSheet8_4") << p.dialogos.messages().join(" | ").toStdString();
    // The register window the program creates at start, for the launchers
    // of the registers.
    TFrCadastrosApl cadastros;
    FrCadastrosApl = &cadastros;
    const std::unique_ptr<TFrCadastrosApl*, void (*)(TFrCadastrosApl**)> solta(&FrCadastrosApl,
                                                                             [](TFrCadastrosApl** g) { *g = nullptr; });

    // Each window opened is searched for panels that keep typing off the
    // question as it opens, the main window too.
    QStringList fora, vistos;
    fora << saidasdigitadas::ForaDaPergunta(w, PermitidosDoPrograma(), &vistos);
    QTimer fechador;
    fechador.setInterval(5);
    QObject::connect(&fechador, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == &w) return;
        abertas << m->objectName();
        for (const QString& f : saidasdigitadas::ForaDaPergunta(*m, PermitidosDoPrograma(), &vistos))
            if (!fora.contains(f)) fora << f;
        if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
        else m->close();
    });
    int percorridos = 0;
    for (QWidget* pagina : {w.TabSheet8_4, w.TabSheet8_7}) {
        for (QPushButton* b : pagina->findChildren<QPushButton*>()) {
            // "&Retornar" goes back a step; it is no launcher.
            if (!b->isEnabled() || b->text() == QLatin1String("&Retornar")) continue;
            ++percorridos;
            SCOPED_TRACE(b->text().toStdString());
            w.PageControl1->setActivePage(w.TabSheet8);
            w.PageControlTab8->setActivePage(pagina);
            const QString antes = w.PaginaAtual();
            p.dialogos.clear();
            abertas.clear();
            fechador.start();
            b->click();
            fechador.stop();
            const bool levou = !abertas.isEmpty() || w.PaginaAtual() != antes || !p.dialogos.shown().isEmpty();
            EXPECT_TRUE(levou) << "nothing opened, shown or asked";
        }
    }
    EXPECT_GT(percorridos, 0);
    EXPECT_TRUE(fora.isEmpty()) << fora.join(QLatin1Char('\n')).toStdString();
    for (auto it = PermitidosDoPrograma().cbegin(); it != PermitidosDoPrograma().cend(); ++it)
        EXPECT_TRUE(vistos.contains(it.key())) << it.key().toStdString() << " is no longer found: take it off the list";

    // "ZUF" opens the ZUF import window on its first page, wherever it was
    // left.
    QPushButton* zuf = nullptr;
    for (QPushButton* b : w.TabSheet8_7->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("ZUF")) zuf = b;
    ASSERT_NE(zuf, nullptr);
    EXPECT_TRUE(zuf->isEnabled());
    TFrImportaZufApl& janela = FrImportaZufAplJanela();
    janela.PageControl1->setActivePage(janela.TabSheet2);
    QWidget* pagina = nullptr;
    QTimer espia;
    espia.setInterval(2);
    QObject::connect(&espia, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == &janela) pagina = janela.PageControl1->ActivePage();
    });
    abertas.clear();
    espia.start();
    fechador.start();
    zuf->click();
    fechador.stop();
    espia.stop();
    EXPECT_EQ(abertas, QStringList({"FrImportaZufApl"}));
    EXPECT_EQ(pagina, janela.TabSheet1);
    delete FrImportaZufApl;
}

TEST(MainWindowEntering, AUserNoLongerInTheRegisterLeavesTheUserPageEmpty) {
    testsupport::ProgramFolder pasta;
    {
        ini::IniFile cfg(Cfg());
        TInfOrgao o;
        o.QUZ = "Q";
        o.QUZ_ABREV = "QA";
        o.MURZA = "M";
        o.MURZA_ABREV = "MA";
        o.RESUMIDO = "R";
        o.REPART_INTIMA = "RI";
        o.SalvaIni(cfg);
        cfg.WriteString("USUARIO", "CODIGO", "99");
        cfg.WriteString("USUARIO", "NOME", "FULANO");
        cfg.WriteString("USUARIO", "FUNCAO", "AUDITOR");
    }
    Programa p;
    TFrInicial& w = *p.janela;
    p.entra();
    w.Button47->click();
    EXPECT_EQ(w.PaginaAtual(), "TabSheet8_3");
    EXPECT_EQ(ValorGrade(w.StringGrid5, "NOME"), "");
    p.dialogos.clear();
    w.Button48->click();
    EXPECT_EQ(p.dialogos.messages(), QStringList({U("antes de continuar, defina o USUÁRIO")}));
    EXPECT_EQ(w.PaginaAtual(), "TabSheet8_3");
}

TEST(MainWindowClosing, BeforeEnteringOpensNoDatabaseAndWritesNothing) {
    testsupport::ProgramFolder pasta;
    Programa p;
    const QString arquivoDb = p.apl->CaminhoBancoDeDados();
    // Esc closes the program as "Sair" does.
    QTest::keyClick(p.janela.get(), Qt::Key_Escape);
    EXPECT_FALSE(p.janela->isVisible());
    EXPECT_FALSE(QFileInfo::exists(arquivoDb));
    EXPECT_FALSE(p.apl->db.Connected());
    EXPECT_TRUE(p.dialogos.messages().isEmpty());
}

TEST(MainWindowClosing, AFailedWriteBackIsReportedAndTheProgramClosesAllTheSame) {
    testsupport::ProgramFolder pasta;
    Programa p;
    p.entra();
    const QString arquivoDb = p.apl->CaminhoBancoDeDados();
    p.janela->BitBtn14->click();
    // PARAMETROS refuses every new row from now on.
    ExecutaNoArquivo(arquivoDb, "ALTER TABLE PARAMETROS ADD CONSTRAINT CK_BLOQUEIO CHECK (GRUPO < 0)");
    servico.ParamEmp << "NOVO=1";
    p.dialogos.clear();
    p.janela->ButtonSair->click();
    EXPECT_FALSE(p.janela->isVisible());
    ASSERT_EQ(p.dialogos.messages().size(), 1);
    EXPECT_TRUE(p.dialogos.messages().first().startsWith("ERRO ROTINA TFrInicial::FormClose\n"))
        << p.dialogos.messages().first().toStdString();
}

TEST(MainWindowEntering, TheVersionQuestionNeitherPretendsAnUpdateNorWritesBackOnNo) {
    testsupport::ProgramFolder pasta;
    QString arquivoDb;
    {
        Programa p;
        p.entra();
        arquivoDb = p.apl->CaminhoBancoDeDados();
        p.janela->BitBtn14->click();
        ASSERT_FALSE(p.apl->db.Connected());
        ExecutaNoArquivo(arquivoDb, "UPDATE PARAMETROS SET VALOR = '0.9' WHERE GRUPO = 1 AND NOME = 'VERSAO_APL'");

        // Yes: the message says no update happened; the stored version stays.
        p.dialogos.clear();
        p.dialogos.answerYes();
        p.janela->Button21->click();
        ASSERT_EQ(p.dialogos.questions().size(), 1);
        EXPECT_EQ(p.dialogos.questions().first(),
                  "versao do banco de dados (0.9) divergente do esperado (1.0.1)\n ATUALIZA O BANCO DE DADOS?");
        ASSERT_EQ(p.dialogos.messages().size(), 1);
        EXPECT_TRUE(p.dialogos.messages().first().startsWith("ROTINA A SER IMPLEMENTADA"));
        EXPECT_TRUE(p.dialogos.messages().first().contains(U("NÃO foi atualizado")));
        EXPECT_EQ(p.consulta("SELECT VALOR FROM PARAMETROS WHERE GRUPO = 1 AND NOME = 'VERSAO_APL'"), "0.9");
        EXPECT_EQ(p.janela->PaginaAtual(), "TabSheet8_2");
        p.janela->BitBtn14->click();

        // No: the program ends, and closing writes nothing back.
        p.dialogos.clear();
        p.dialogos.answerNo();
        p.janela->Button21->click();
        EXPECT_EQ(p.encerramentosJanela, 1);
        servico.ParamEmp << "NAO_GRAVAR=1";
        p.janela->close();
        EXPECT_EQ(p.dialogos.pendingAnswers(), 0);
    }
    EXPECT_EQ(ValorNoArquivo(arquivoDb, "SELECT COUNT(*) FROM PARAMETROS WHERE NOME = 'NAO_GRAVAR'"), "0");
    EXPECT_EQ(ValorNoArquivo(arquivoDb, "SELECT VALOR FROM PARAMETROS WHERE GRUPO = 1 AND NOME = 'VERSAO_APL'"), "0.9");
}

// The first run of a program on an empty folder, killed right after ENTRAR
// (no closing step runs). Started as a process of its own by the test below.
TEST(DISABLED_MainWindowFirstRun, EntersAndIsKilled) {
    Programa p;
    p.entra();
    ASSERT_EQ(p.consulta("SELECT VALOR FROM PARAMETROS WHERE GRUPO = 1 AND NOME = 'DataIniAPDataEmissao'"),
              "01/01/2016");
    ::raise(SIGKILL);
}

// The version rows are written with the new database's first rows: a first
// run killed after ENTRAR (which had written DataIniAPDataEmissao at once)
// leaves a database the next start enters without the version question.
TEST(MainWindowEntering, AFirstRunKilledAfterEnteringLeavesNoVersionQuestion) {
    testsupport::ProgramFolder pasta;
    QProcess primeira;
    primeira.setProcessChannelMode(QProcess::MergedChannels);
    primeira.start(QCoreApplication::applicationFilePath(),
                   {"--gtest_also_run_disabled_tests", "--gtest_filter=DISABLED_MainWindowFirstRun.*"});
    ASSERT_TRUE(primeira.waitForFinished(240000));
    const std::string saida = primeira.readAll().toStdString();
    ASSERT_EQ(primeira.exitStatus(), QProcess::CrashExit) << saida;
    ASSERT_NE(saida.find("[ RUN      ] DISABLED_MainWindowFirstRun.EntersAndIsKilled"), std::string::npos) << saida;
    ASSERT_EQ(saida.find("Failure"), std::string::npos) << saida;

    Programa p;
    p.entra();
    EXPECT_TRUE(p.dialogos.questions().isEmpty()) << p.dialogos.questions().join(" | ").toStdString();
    EXPECT_EQ(p.janela->PaginaAtual(), "TabSheet8_2");
    EXPECT_EQ(p.encerramentosJanela, 0);
    EXPECT_EQ(p.consulta("SELECT VALOR FROM PARAMETROS WHERE GRUPO = 1 AND NOME = 'VERSAO_APL'"), "1.0.1");
    EXPECT_EQ(p.consulta("SELECT VALOR FROM PARAMETROS WHERE GRUPO = 2 AND NOME = 'VERSAO_EMP'"), "1.0.0");
}

// A new program folder holds no seed files: the fills take the ones beside
// the executable, and a file the folder has of its own wins.
TEST(MainWindowEntering, ANewProgramFolderWithoutSeedFilesEntersWithTheInstalledOnes) {
    testsupport::ProgramFolder pasta;
    {
        QDir().mkpath(pasta.file("PreencheTabelas"));
        QFile tipos(pasta.file("PreencheTabelas/TabProcTipo.txt"));
        ASSERT_TRUE(tipos.open(QIODevice::WriteOnly));
        tipos.write("TIPO DA CASA\r\n");
    }
    Programa p(false);
    p.entra();
    EXPECT_EQ(p.janela->PaginaAtual(), "TabSheet8_2");
    EXPECT_TRUE(p.relatos.isEmpty()) << p.relatos.join(" | ").toStdString();
    // The own file: one row. The installed samples: the NCM sections, the
    // Annex I validity and the required documents are there.
    EXPECT_EQ(p.consulta("SELECT COUNT(*) FROM VIST_PROC_TIPOS"), "1");
    EXPECT_EQ(p.consulta("SELECT MIN(DESCRICAO) FROM VIST_PROC_TIPOS"), "TIPO DA CASA");
    for (const char* tabela : {"AA0120NCM_SECOES", "AA0140MVA_VIGENCIA", "AA0101_DOC_EXIG_IT"})
        EXPECT_NE(p.consulta(QStringLiteral("SELECT COUNT(*) FROM ") + tabela), "0") << tabela;
    // Nothing was copied into the program folder.
    EXPECT_FALSE(QFileInfo::exists(pasta.file("NOVO_NCM_TABELAS_COMPLETO.TXT")));
    EXPECT_FALSE(QFileInfo::exists(pasta.file("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT")));
}

TEST(MainWindowEntering, RestoresTheLastAuditSelectionOnlyWhenTheRegistersStillHoldIt) {
    testsupport::ProgramFolder pasta;
    Programa p;
    p.entra();
    p.executa("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA) VALUES (12345678000199, 'COMERCIO X LTDA', 'X')");
    p.executa(
        "INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_MUNICIPIO, END_UF) VALUES "
        "(5, 12345678000199, 'LOJA CENTRO', 123456789, 12345678000199, 'PORTO VELHO', 'RO')");
    p.executa(
        "INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) VALUES "
        "(9, 5, 'EXERCICIO 2019', '2019-01-01', '2019-12-31')");
    // A second establishment with an exercise of the same dates.
    p.executa("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) VALUES "
              "(10, 6, 'OUTRO', '2019-01-01', '2019-12-31')");
    {
        ini::IniFile cfg(Cfg());
        cfg.WriteString("EMPRESA", "codigo", "12345678000199");
        cfg.WriteString("ESTABELECIMENTO", "codigo", "5");
        cfg.WriteString("EXERCICIO", "CODESTAB", "5");
        cfg.WriteString("EXERCICIO", "DATAINICIO", "01/01/2019");
        cfg.WriteString("EXERCICIO", "DATAFIM", "31/12/2019");
        cfg.WriteString("DRIVES", "DRIVE_PADRAO", "C");
    }
    TFrInicial& w = *p.janela;
    w.BitBtn14->click();
    p.entra();
    EXPECT_TRUE(p.linhasAguarde().contains("Restaura Objeto Servico")) << p.linhasAguarde().join("|").toStdString();
    EXPECT_EQ(w.LabelEmpNome->text(), "COMERCIO X LTDA");
    EXPECT_EQ(w.LabelEstDescricao->text(), "LOJA CENTRO");
    EXPECT_EQ(w.LabelEstCnpj->text(), Rotinasgerais::FormataCnpj("12345678000199"));
    EXPECT_EQ(w.LabelExeCodigo->text(), "9");
    EXPECT_EQ(w.LabelExeDescricao->text(), "EXERCICIO 2019");
    EXPECT_TRUE(w.StringGrid1->isVisibleTo(w.TabSheet8_5));
    EXPECT_TRUE(servico.ServicoValido());
    w.Button47->click();  // no office: stays
    w.PageControlTab8->setActivePage(w.TabSheet8_5);
    Fotografa(&w, "5_auditoria_restaurada");

    // A lookup that fails names the restore and its step.
    w.BitBtn14->click();
    try {
        p.sel->RestauraObjetoServico();
        ADD_FAILURE() << "no error without a database";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            "ERRO TFrSelServico::RestauraObjetoServico\nERRO TFrSelServico::RestauraEmpresa\n"))
            << e.what();
    }
    p.entra();

    // The exercise is gone: nothing is shown.
    p.executa("DELETE FROM AUD_03_PERIODO WHERE CODIGO = 9");
    w.BitBtn14->click();
    p.entra();
    EXPECT_FALSE(p.linhasAguarde().contains("Restaura Objeto Servico"));
    EXPECT_EQ(w.LabelEmpNome->text(), "");
    EXPECT_FALSE(w.StringGrid1->isVisibleTo(w.TabSheet8_5));
}

TEST(MainWindowAudit, DefineButtonsShowTheConfirmedChoice) {
    testsupport::ProgramFolder pasta;
    Programa p;
    p.entra();
    p.executa("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA) VALUES (12345678000199, 'COMERCIO X LTDA', 'X')");
    p.executa("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (5, 12345678000199, 'LOJA CENTRO', "
              "12345678000199)");
    p.executa("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) VALUES "
              "(9, 5, 'EXERCICIO 2019', '2019-01-01', '2019-12-31')");
    TFrInicial& w = *p.janela;
    TFrSelServico& sel = *p.sel;
    const int mensagensAntes = int(p.dialogos.messages().size());

    // Left without a choice: nothing is shown.
    sel.MostraModal = [&] {
        sel.Button17Click();
        return sel.result();
    };
    w.Button26->click();
    EXPECT_EQ(w.LabelEmpNome->text(), "");

    sel.MostraModal = [&] {
        EXPECT_TRUE(sel.DBGrid1->dataSource()->DataSet()->Locate("CODIGO", QStringLiteral("12345678000199")));
        sel.DBGrid1DblClick();
        sel.DBGrid2DblClick();
        sel.DBGrid3DblClick();
        sel.BitBtn6Click();
        return sel.result();
    };
    w.Button26->click();
    EXPECT_EQ(w.LabelEmpNome->text(), "COMERCIO X LTDA");
    EXPECT_EQ(w.LabelEstDescricao->text(), "LOJA CENTRO");
    EXPECT_EQ(w.LabelExeCodigo->text(), "9");
    EXPECT_TRUE(w.StringGrid1->isVisibleTo(w.TabSheet8_5));
    EXPECT_EQ(p.dialogos.messages().size(), mensagensAntes) << p.dialogos.messages().join(" | ").toStdString();
    {
        ini::IniFile cfg(Cfg());
        EXPECT_EQ(cfg.ReadString("EXERCICIO", "descrição", ""), "EXERCICIO 2019");
    }

    // "DEFINIR via OS" with no imported order: cancelled, the choice stays.
    sel.MostraModal = [&] {
        EXPECT_EQ(sel.PageControlTab8->currentWidget(), sel.TabSheet8_1);
        sel.BitBtn9Click();
        return sel.result();
    };
    w.Button40->click();
    EXPECT_EQ(w.LabelEmpNome->text(), "COMERCIO X LTDA");
}

TEST(MainWindowEntering, PicksTheOfficeAndTheUserFromTheApplicationRegisters) {
    testsupport::ProgramFolder pasta;
    Programa p;
    TFrCadastrosApl cadastros;
    FrCadastrosApl = &cadastros;
    TFrInicial& w = *p.janela;
    p.entra();
    p.executa(kOrgao);
    p.executa(kUsuario);

    // Closed without a choice: nothing changes.
    cadastros.MostraModal = [] { return 0; };
    w.Button45->click();
    EXPECT_FALSE(OrgaoAtual.Ok());
    EXPECT_EQ(ValorGrade(w.StringGrid4, "QUZ"), "");

    cadastros.MostraModal = [&] {
        EXPECT_TRUE(cadastros.PaginaOrgaos->Tabela()->Locate("CODIGO", 7));
        return 1;
    };
    w.Button45->click();
    EXPECT_EQ(ValorGrade(w.StringGrid4, "RESUMIDO"), "INFIS/SEFAZ");
    p.dialogos.clear();
    w.Button47->click();
    EXPECT_TRUE(p.dialogos.messages().isEmpty()) << p.dialogos.messages().join("|").toStdString();
    ASSERT_EQ(w.PaginaAtual(), "TabSheet8_3");

    cadastros.MostraModal = [&] {
        EXPECT_TRUE(cadastros.PaginaUsuarios->Tabela()->Locate("CODIGO", 903));
        return 1;
    };
    w.Button46->click();
    EXPECT_EQ(ValorGrade(w.StringGrid5, "NOME"), "MARIA AUDITORA");
    w.Button48->click();
    EXPECT_EQ(w.PaginaAtual(), "TabSheet8_4");
    EXPECT_EQ(w.Label16->text(), "MARIA AUDITORA");
    EXPECT_EQ(w.Label20->text(), "INFIS/SEFAZ");
    FrCadastrosApl = nullptr;
}

TEST(ApplicationRepairs, GiveEveryTaxpayerWithoutRegistrationANumberFromTheKeySequence) {
    testsupport::ProgramFolder pasta;
    Programa p;
    TFrCorrigeErrosApl janela;
    FrCorrigeErrosApl = &janela;
    int mostrada = 0;
    janela.MostraModal = [&] { ++mostrada; return 0; };
    p.entra();
    p.executa("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
              "VALUES (1, 11111111000111, 0, 0, 'SEM NUMERO', NULL)");
    p.executa("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
              "VALUES (2, 22222222000122, 0, 0, 'ZERO', 0)");
    p.executa("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
              "VALUES (3, 33333333000133, 0, 0, 'COM NUMERO', 445566)");

    // From the menu page.
    p.janela->Button18->click();
    EXPECT_EQ(mostrada, 1);
    EXPECT_EQ(janela.PageControl1->ActivePage(), janela.TabSheet1);
    EXPECT_EQ(janela.Button1->text(), U("Contribuintes sem número de inscrição"));

    janela.Button1->click();
    EXPECT_EQ(janela.PageControl1->ActivePage(), janela.TabSheet2);
    ASSERT_NE(janela.DBGrid1->dataSource(), nullptr);
    EXPECT_EQ(janela.DBGrid1->dataSource()->DataSet()->RecordCount(), 2);

    // No: nothing changes.
    p.dialogos.clear();
    p.dialogos.answerNo();
    janela.Button2->click();
    EXPECT_EQ(p.dialogos.questions(), QStringList({U("CORRIGE CONTRIBUINTES SEM NUMERO DE INSCRIÇÃO?")}));
    EXPECT_EQ(p.consulta("SELECT COUNT(*) FROM AA000_CADCONTRIB WHERE INSCRICAO = 0 OR INSCRICAO IS NULL"), "2");

    p.dialogos.answerYes();
    janela.Button2->click();
    EXPECT_EQ(p.consulta("SELECT COUNT(*) FROM AA000_CADCONTRIB WHERE INSCRICAO = 0 OR INSCRICAO IS NULL"), "0");
    EXPECT_EQ(p.consulta("SELECT COUNT(DISTINCT INSCRICAO) FROM AA000_CADCONTRIB WHERE CODIGO IN (1, 2)"), "2");
    EXPECT_EQ(p.consulta("SELECT INSCRICAO FROM AA000_CADCONTRIB WHERE CODIGO = 3"), "445566");
    // The corrected taxpayers leave the list.
    EXPECT_EQ(janela.DBGrid1->dataSource()->DataSet()->RecordCount(), 0);
    EXPECT_TRUE(p.relatos.isEmpty()) << p.relatos.join("|").toStdString();

    janela.BitBtn1->click();
    EXPECT_EQ(janela.PageControl1->ActivePage(), janela.TabSheet1);
    EXPECT_EQ(janela.DBGrid1->dataSource(), nullptr);
    FrCorrigeErrosApl = nullptr;
}

// The home state of the settings file: a first start seeds the routes and
// rates into it; a value the program cannot use is named when the window
// shows, and the default state seeds them.
TEST(MainWindowSettings, TheHomeStateOfTheSettingsFileSeedsTheRoutesAndAnUnusableOneIsNamed) {
    struct Caso {
        const char* valor;
        const char* sede;
        bool dito;
    };
    for (const Caso& c : {Caso{"pe", "PE", false}, Caso{"PER", "QZ", true}}) {
        SCOPED_TRACE(c.valor);
        testsupport::ProgramFolder pasta;
        ini::IniFile(Cfg()).WriteString("PARAMETROS", "UF_SEDE", c.valor);
        Programa p;
        bool dito = false;
        for (const QString& m : p.dialogos.messages()) dito = dito || m.contains("[PARAMETROS] UF_SEDE = '" + U(c.valor) + "'");
        EXPECT_EQ(dito, c.dito) << p.dialogos.messages().join(" | ").toStdString();
        p.entra();
        const QString sede = U(c.sede);
        EXPECT_EQ(p.consulta("SELECT COUNT(*) FROM AA_011DISTA_UF WHERE SIGLA_DESTINO = '" + sede + "'"), "26");
        EXPECT_EQ(p.consulta("SELECT QTE_HORAS FROM AA_011DISTA_UF WHERE SIGLA_ORIGEM = '" + sede + "'"), "24");
        EXPECT_EQ(p.consulta("SELECT LIST(SIGLA) FROM AA019_CAD_UFSAPL WHERE ALIQUOTA_INTER = 18"), sede);
    }
}

// A new user's first steps, as on a laptop screen, in a program folder 100
// characters deep: ENTRAR, the office and the user (of long names), the
// audits page, and the audit selection with a company, an establishment and
// an exercise each added through its "Adiciona" form, then "Confirma"; the
// first AUDITAR with its CFOP-conversion warning, the workbench home, the
// emitters register's "Altera" and the import windows; back on the main
// window, the companies' databases of the unified anticipations. At every
// step the window in front lies within the screen with every button
// reachable, the buttons the user presses on the screen, and the window
// guard of the test program sees no window past the edge.
TEST(PercursoDoNovoUsuario, EveryWindowOnTheWayFitsTheScreen) {
    if (!testsupport::TelaDoTeste().isValid()) GTEST_SKIP() << "run on a screen of a set size by PercursoDoNovoUsuarioNasTelas";
    testsupport::TempFolder base;
    QString fundo = base.path();
    for (int i = 1; fundo.size() < 100; ++i) fundo += QStringLiteral("/pasta_do_programa_%1").arg(i);
    ASSERT_TRUE(QDir().mkpath(fundo));
    const QByteArray anterior = qgetenv("BREVANTON_PASTA_APLICACAO");
    qputenv("BREVANTON_PASTA_APLICACAO", fundo.toLocal8Bit());
    ASSERT_GE(Rotinasgerais::DiretorioAplicacao().size(), 100);
    QStringList falhas;
    const auto confere = [&](QWidget* janela, const QString& passo) {
        QApplication::processEvents();
        for (const QString& f : testsupport::FalhasNaTela(janela)) falhas << passo + QStringLiteral(": ") + f;
    };
    {
        Programa p;
        TFrInicial& w = *p.janela;
        // As the program shows it.
        w.showMaximized();
        confere(&w, QStringLiteral("início"));
        p.entra();
        confere(&w, QStringLiteral("órgão"));
        // (The first start tells the database it made; nothing is told after.)
        p.dialogos.clear();
        p.executa(kOrgaoNomesLongos);
        p.executa(kUsuarioNomeLongo);
        // The office and user pickers as the program opens them: the
        // application's registers, each on its page, the long-named row
        // chosen.
        TFrCadastrosApl cadastros;
        FrCadastrosApl = &cadastros;
        const auto solta = qScopeGuard([] { FrCadastrosApl = nullptr; });
        const auto escolhe = [&](const QString& passo, registros::CadastroPagina* pagina, int codigo) {
            cadastros.MostraModal = [&cadastros, &confere, &falhas, passo, pagina, codigo] {
                cadastros.show();
                confere(&cadastros, passo);
                if (!pagina->Tabela() || !pagina->Tabela()->Locate(QStringLiteral("CODIGO"), codigo))
                    falhas << passo + QStringLiteral(": a linha %1 não está no cadastro").arg(codigo);
                cadastros.hide();
                return 1;
            };
        };
        escolhe(QStringLiteral("cadastro de órgãos"), cadastros.PaginaOrgaos, 8);
        w.Button45->click();
        w.Button47->click();
        confere(&w, QStringLiteral("usuário"));
        escolhe(QStringLiteral("cadastro de usuários"), cadastros.PaginaUsuarios, 904);
        w.Button46->click();
        w.Button48->click();
        ASSERT_EQ(w.PaginaAtual(), "TabSheet8_4");
        confere(&w, QStringLiteral("menu"));
        w.ButtonAuditorias->click();
        ASSERT_EQ(w.PaginaAtual(), "TabSheet8_5");
        confere(&w, QStringLiteral("auditorias"));

        TFrSelServico& sel = *p.sel;
        sel.MostraModal = [&] {
            sel.show();
            confere(&sel, QStringLiteral("empresas"));
            sel.Button21->click();
            confere(&sel, QStringLiteral("empresa, Adiciona"));
            sel.Edit1->setText(QStringLiteral("11222333000181"));
            sel.Edit2->setText(QStringLiteral("ALFA COMERCIO LTDA"));
            sel.Edit3->setText(QStringLiteral("ALFA"));
            sel.Edit4->setText(QStringLiteral("290001"));
            p.dialogos.answerYes();
            sel.BitBtn1->click();
            sel.DBGrid1DblClick();
            confere(&sel, QStringLiteral("estabelecimentos"));
            sel.Button24->click();
            confere(&sel, QStringLiteral("estabelecimento, Adiciona"));
            sel.Edit18->setText(QStringLiteral("11222333000181"));
            sel.Edit5->setText(QStringLiteral("290001"));
            sel.Edit6->setText(QStringLiteral("LOJA CENTRO"));
            sel.Edit17->setText(QStringLiteral("PALMAS"));
            sel.Edit13->setText(QStringLiteral("TO"));
            p.dialogos.answerYes();
            sel.BitBtn5->click();
            sel.DBGrid2DblClick();
            confere(&sel, QStringLiteral("exercícios"));
            sel.Button27->click();
            confere(&sel, QStringLiteral("exercício, Adiciona"));
            sel.Edit14->setText(QStringLiteral("01/01/2019"));
            sel.Edit15->setText(QStringLiteral("31/12/2019"));
            sel.Edit16->setText(QStringLiteral("EXERCICIO 2019"));
            p.dialogos.answerYes();
            sel.BitBtn25->click();
            sel.DBGrid3DblClick();
            confere(&sel, QStringLiteral("confirmação"));
            sel.BitBtn6->click();
            sel.hide();
            return sel.result();
        };
        w.Button26->click();
        EXPECT_EQ(w.LabelEmpNome->text(), "ALFA COMERCIO LTDA");
        EXPECT_EQ(w.LabelEstDescricao->text(), "LOJA CENTRO");
        confere(&w, QStringLiteral("auditoria escolhida"));
        EXPECT_TRUE(p.dialogos.messages().isEmpty()) << p.dialogos.messages().join(" | ").toStdString();

        // Every window that comes on the screen over the step in hand (a
        // modal one while it is in front) is checked as it shows, has its
        // own step run when it has one (by class name; "*" for any), and is
        // closed as Esc closes it.
        QString passo;
        QStringList abertas;
        QList<QPointer<QWidget>> vistas;
        QList<QWidget*> mantidas{&w};
        std::map<QString, std::function<void(QWidget*)>> passosDaJanela;
        const auto classe = [](const QWidget* j) {
            return QString::fromLatin1(j->metaObject()->className()).section(QStringLiteral("::"), -1);
        };
        const auto visita = [&](QWidget* j) {
            vistas << j;
            abertas << classe(j);
            const QString nome = passo + QStringLiteral(", ") + classe(j);
            // On each of its pages.
            QApplication::processEvents();
            for (const QString& f : testsupport::FalhasEmCadaAba(j)) falhas << nome + QStringLiteral(": ") + f;
            auto a = passosDaJanela.find(classe(j));
            if (a == passosDaJanela.end()) a = passosDaJanela.find(QStringLiteral("*"));
            if (a != passosDaJanela.end()) a->second(j);
            for (int i = 0; i < 8 && j->isVisible(); ++i) {
                if (auto* d = qobject_cast<QDialog*>(j)) d->reject();
                else j->close();
            }
            if (!j->isVisible()) vistas.removeAll(j);
        };
        QTimer vigia;
        vigia.setInterval(5);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (m && !mantidas.contains(m) && !vistas.contains(m)) visita(m);
        });
        // A step the user takes: what it opens is checked; the windows it
        // showed without a modal loop are checked after it.
        const auto da = [&](const QString& nome, const std::function<void()>& acao) {
            passo = nome;
            abertas.clear();
            QList<QWidget*> antes;
            for (QWidget* j : QApplication::topLevelWidgets())
                if (j->isVisible()) antes << j;
            try {
                acao();
            } catch (const std::exception& e) {
                falhas << nome + QStringLiteral(": exceção: ") + QString::fromUtf8(e.what());
            }
            for (QWidget* j : QApplication::topLevelWidgets())
                if (j->isVisible() && !antes.contains(j) && !mantidas.contains(j) && !vistas.contains(j)) visita(j);
        };
        // A button the user must press: shown, and within the screen (the
        // window's check scrolls to it).
        const auto pressiona = [&](QWidget* janela, const QString& nome) {
            auto* b = janela->findChild<QPushButton*>(nome);
            if (!b || !b->isVisible()) {
                falhas << passo + QStringLiteral(": o botão %1 não está à vista").arg(nome);
                return;
            }
            confere(janela, passo + QStringLiteral(", antes de ") + b->text());
            b->click();
        };
        // A button that lies on the screen as the window stands, with no
        // scrolling.
        const auto naTela = [&](QPushButton* b, const QString& onde) {
            const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
            if (!b->isVisible() || !b->screen()->availableGeometry().contains(r))
                falhas << QStringLiteral("%1: \"%2\" em x %3-%4, y %5-%6, fora da tela")
                              .arg(onde, b->text())
                              .arg(r.left())
                              .arg(r.right())
                              .arg(r.top())
                              .arg(r.bottom());
        };

        // AUDITAR: the audit database made, its CFOP-conversion warning,
        // the workbench on its home page.
        Tdmarquivos consultas;
        dmarquivos = &consultas;
        TFrAuditorias bancada;
        FrAuditorias = &bancada;
        mantidas << &bancada;
        QString avisoCfop;
        bancada.MostraModal = [&] {
            bancada.show();
            for (const auto& d : p.dialogos.shown())
                if (d.kind == ui::ScriptedDialogs::Kind::Message && d.text.startsWith(QStringLiteral("CFOP de origem")))
                    avisoCfop = d.text;
            // The warning, as the program's own boxes show it.
            if (!avisoCfop.isEmpty()) {
                passosDaJanela[QStringLiteral("*")] = [&](QWidget* caixa) {
                    QPushButton* ok = nullptr;
                    for (QPushButton* b : caixa->findChildren<QPushButton*>())
                        if (b->text() == QLatin1String("OK")) ok = b;
                    if (ok) naTela(ok, QStringLiteral("aviso de CFOP"));
                    else falhas << QStringLiteral("aviso de CFOP: a caixa não tem \"OK\"");
                };
                da(QStringLiteral("aviso de CFOP"), [&] {
                    ui::QtDialogs().Message(avisoCfop, QStringLiteral("ATENCAO"), ui::Dialogs::Icon::Warning);
                });
                passosDaJanela.clear();
                EXPECT_EQ(abertas.size(), 1) << abertas.join(' ').toStdString();
            }
            passo = QStringLiteral("bancada");
            confere(&bancada, QStringLiteral("bancada, início"));
            EXPECT_EQ(bancada.PageControl1->ActivePage()->objectName(), "TabSheet6");

            // The emitters' register and its "Altera" on an emitter.
            Dmdbemp().EnviaComandoDb(QStringLiteral(
                "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_MUNICIPIO, END_UF) "
                "VALUES (10, 290001, 11111111000191, 'FORNECEDOR DE PALMAS', 'PALMAS', 'TO')"));
            passosDaJanela[QStringLiteral("TFrCadastros")] = [&](QWidget* j) {
                auto* c = static_cast<TFrCadastros*>(j);
                if (c->DBGrid27->DataSet()) c->DBGrid27->DataSet()->Locate(QStringLiteral("CODIGO"), 10);
                pressiona(c, QStringLiteral("Button5"));
                confere(c, QStringLiteral("emitentes, Altera"));
            };
            da(QStringLiteral("emitentes"),
               [&] { bancada.AcaoMenu(QStringLiteral("CadastrodeEmitentesDestinatarios1Click"))->trigger(); });
            EXPECT_TRUE(abertas.contains(QStringLiteral("TFrCadastros"))) << abertas.join(' ').toStdString();
            passosDaJanela.clear();

            // The import windows, as the workbench's menu "Importações"
            // and the pages it shows open them.
            const struct {
                const char* entrada;
                const char* botao;   // the button of the page the entry shows
                const char* janela;  // the window it opens
            } importacoes[] = {
                {"ImportaXMLs1Click", nullptr, "TFrIniDllXmlNfe2"},
                {"ImportaSintegra1Click", "Button32", "TFrIniImportaSintegra"},
                {"ECFTDM1Click", "Button49", "TFrIniImportaECF"},
                {"ImportaZUF1Click", nullptr, "TFrImportaZufApl"},
                {"ImportaOS1Click", nullptr, "TFrImportaOs"},
            };
            for (const auto& imp : importacoes) {
                QAction* acao = bancada.AcaoMenu(QLatin1String(imp.entrada));
                if (!acao || !acao->isEnabled()) {
                    falhas << QStringLiteral("a entrada %1 não se usa").arg(QLatin1String(imp.entrada));
                    continue;
                }
                QStringList doPasso;
                da(QLatin1String(imp.janela), [&] {
                    acao->trigger();
                    if (imp.botao) {
                        confere(&bancada, QStringLiteral("página de ") + QLatin1String(imp.janela));
                        pressiona(&bancada, QLatin1String(imp.botao));
                    }
                    doPasso = abertas;
                });
                doPasso << abertas;
                EXPECT_TRUE(doPasso.contains(QLatin1String(imp.janela))) << imp.entrada << ": " << doPasso.join(' ').toStdString();
                bancada.MostraPaginaPrincipal();
            }
            bancada.hide();
            return int(QDialog::Rejected);
        };
        for (QPushButton* b : {w.Button27, w.BitBtn10}) naTela(b, QStringLiteral("auditoria escolhida"));
        vigia.start();
        da(QStringLiteral("AUDITAR"), [&] { pressiona(&w, QStringLiteral("Button27")); });
        vigia.stop();
        EXPECT_FALSE(avisoCfop.isEmpty()) << p.dialogos.messages().join(" | ").toStdString();
        FrAuditorias = nullptr;
        dmarquivos = nullptr;

        // The companies' databases for the unified anticipations, from the
        // menu page, the audit just made among them.
        passo = QStringLiteral("auditorias, depois da bancada");
        pressiona(&w, QStringLiteral("BitBtn10"));
        ASSERT_EQ(w.PaginaAtual(), "TabSheet8_4");
        passo = QStringLiteral("menu, depois da auditoria");
        for (QPushButton* b : {w.ButtonAuditorias, w.BitBtn11, w.Button71}) naTela(b, passo);
        pressiona(&w, QStringLiteral("Button71"));
        EXPECT_GT(w.ListBox1->count(), 0);
        passo = QStringLiteral("Calculos Antecipações - Método Unificado");
        confere(&w, passo);
        for (QPushButton* b : {w.Button91, w.BitBtn16}) naTela(b, passo);
        w.PageControl7_1->setActivePage(w.TabSheet7_1_1);
        confere(&w, passo + QStringLiteral(", pastas"));
        naTela(w.BitBtn16, passo + QStringLiteral(", pastas"));
        pressiona(&w, QStringLiteral("BitBtn16"));
    }
    qputenv("BREVANTON_PASTA_APLICACAO", anterior);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
}

TEST(PercursoDoNovoUsuarioNasTelas, EveryWindowOnTheWayFitsScreensOf1024x768And1366x768) {
    const QStringList falhas = testsupport::FalhasNasTelas(QStringLiteral("PercursoDoNovoUsuario.*"));
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
}

// ENTRAR on a disk too small for the application database: the full disk is
// said, the program stays on its start page and nothing is left half made;
// once there is room, the next ENTRAR makes the database and enters. The
// disk is a small tmpfs over DADOS2, in a child run of this program.
TEST(MainWindowEnteringOnASmallDisk, DISABLED_TheFullDiskIsSaidAndTheNextEntrarWithRoomMakesTheDatabase) {
    const int mb = testsupport::TamanhoDoDiscoPequeno();
    ASSERT_GT(mb, 0) << "run by MainWindowEnteringOnAFullDisk only";
    testsupport::ProgramFolder pasta;
    Programa p;
    const QString arquivoDb = p.apl->CaminhoBancoDeDados();
    const QString dados = QFileInfo(arquivoDb).absolutePath();
    QString erro;
    ASSERT_TRUE(testsupport::MontaDiscoPequeno(dados, mb, &erro)) << erro.toStdString();

    p.janela->Button21->click();
    EXPECT_FALSE(p.apl->db.Connected());
    EXPECT_EQ(p.janela->PaginaAtual(), "TabSheet8_1");
    EXPECT_EQ(p.encerramentosModulo + p.encerramentosJanela, 0);
    const QString ditas = (p.dialogos.messages() + p.relatos).join(" | ");
    EXPECT_TRUE(ditas.contains(QStringLiteral("o disco está cheio"))) << ditas.toStdString();
    EXPECT_FALSE(QFileInfo::exists(arquivoDb));

    ASSERT_TRUE(testsupport::MontaDiscoPequeno(dados, 400, &erro, true)) << erro.toStdString();
    p.dialogos.clear();
    p.entra();
    EXPECT_EQ(p.janela->PaginaAtual(), "TabSheet8_2");
    EXPECT_EQ(ValorNoArquivo(arquivoDb, "SELECT VALOR FROM PARAMETROS WHERE GRUPO = 1 AND NOME = 'DataIniAPDataEmissao'"),
              "01/01/2016");
    p.janela->BitBtn14->click();
    ::umount2(QFile::encodeName(dados).constData(), MNT_DETACH);
}

TEST(MainWindowEnteringOnAFullDisk, EverySizeSaysTheFullDiskAndTheNextEntrarWithRoomEnters) {
    QString motivo;
    if (!testsupport::PodeMontarDiscoPequeno(&motivo)) GTEST_SKIP() << motivo.toStdString();
    const QStringList falhas = testsupport::RodaNumDiscoPequeno(
        QStringLiteral("MainWindowEnteringOnASmallDisk.*"), {4, 6, 8, 11, 14, 17, 20, 23, 26, 30});
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n\n").toStdString();
}
