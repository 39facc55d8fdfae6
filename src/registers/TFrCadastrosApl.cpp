/*
 * Runs the application-side register window: it builds its register pages once, shows them modally
 * and hands chosen offices and users back to callers. Each builder fills a Definicao, creates a
 * CadastroPagina, attaches hooks and extra buttons, and installs the page in nested page controls
 * through AdicionaPagina. A picker prepares the page, shows the window, copies the current row
 * while the query is still open, and then releases it. Offices can also be repeated, exported and
 * imported, with all inserts going through the shared ListaComando buffer. Users carry a signature
 * picture held in foto_ between the edit panel and the save, and saving a user also adds the
 * report rows that user lacks.
 */
#include "registers/TFrCadastrosApl.h"
#include "registers/LinhaDeBotoes.h"

#include "common/RotuloCaminho.h"
#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "queries/TFrConsultaApl.h"
#include "db/application/PreencheTabelasApl.h"
#include "db/query/Tdmarquivosapl.h"
#include "records/TListaColGrid.h"
#include "registers/ImportaOrgaos.h"
#include "text/LeitorRegistros.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"
#include "text/EscritorArquivo.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <optional>

using registros::ModuloAplicacao;

// Starts null, and the constructor does not set it: whoever creates the window assigns it.
TFrCadastrosApl* FrCadastrosApl = nullptr;

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::Literal;

namespace {

// Column names are plain ASCII and read as Latin-1, while labels carry accents and must be read as
// UTF-8. Literal::Texto or Literal::Numero marks the kind of value the column holds.
Coluna Texto(const char* nome, const char* rotulo) {
    return Coluna{QString::fromLatin1(nome), QString::fromUtf8(rotulo), Literal::Texto};
}
Coluna Numero(const char* nome, const char* rotulo) {
    return Coluna{QString::fromLatin1(nome), QString::fromUtf8(rotulo), Literal::Numero};
}

QString Caminho(const QString& pasta, const QString& arquivo) { return pasta + QLatin1Char('/') + arquivo; }

}  // namespace

TFrCadastrosApl::TFrCadastrosApl(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrCadastrosApl"));
    // With CustomizeWindowHint the title bar gets just the hints listed here, a caption and a
    // close box, so there is no minimise or maximise button. Mostra maximises the window by state
    // instead.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    auto* painel0 = new QLabel(StatusBar1);
    painel0->setObjectName(QStringLiteral("Painel0"));
    painel0->setMinimumWidth(200);
    // FormShow finds both status labels by object name and as QLabel, so the names must stay as
    // they are and this widget must remain a kind of QLabel.
    auto* painel1 = new RotuloCaminho(StatusBar1);
    painel1->setObjectName(QStringLiteral("Painel1"));
    StatusBar1->addWidget(painel0);
    StatusBar1->addWidget(painel1);
    raiz->addWidget(StatusBar1);

    ListaColGrid = new TListaColGrid;
    MontaPaginaOrgaos();
    MontaPaginaUsuarios();
    MontaPaginasVistorias();
    MontaPaginasDocumentos();
    MontaPaginasSimplesNacional();
    MontaPaginaAssPadraoRels();
    MontaPaginaCadContrib();
    MontaPaginaOsApl();
    MontaPaginaMunicipios();
    MontaPaginasAssinaturasAvulsas();
    MontaPaginasAreasTrabalho();
    // The nested controls are found by the names the page builders put in their paths, so this
    // search has to come after the builders. A name that is not found leaves the member null,
    // because qobject_cast passes null through.
    PageControlTab9 = qobject_cast<ui::PageControl*>(findChild<QWidget*>(QStringLiteral("PageControlTab9")));
    PageControlTab16 = qobject_cast<ui::PageControl*>(findChild<QWidget*>(QStringLiteral("PageControlTab16")));

    // The default showing is exec(); a caller may put another function here, and its result is
    // then read as the modal result.
    MostraModal = [this] { return exec(); };
}

TFrCadastrosApl::~TFrCadastrosApl() {
    ListaAux.clear();
    ListaValores.clear();
    ListaComando.clear();
    ListaAux2.clear();
    // This object was created without an owner, so the window frees it by hand. The widgets need
    // no such line, since Qt deletes them with their parent.
    delete ListaColGrid;
}

void TFrCadastrosApl::AdicionaPagina(CadastroPagina* pagina, const QString& aba, const QString& subControle,
                                     const QString& subAba) {
    // The path alternates tab, control, tab. With a sub-control it has three names, such as
    // TabSheet9, PageControlTab9, TabSheet9_2; with an empty subControle it is the outer tab alone
    // and subAba is ignored.
    QStringList caminho{aba};
    if (!subControle.isEmpty()) caminho << subControle << subAba;
    AdicionaPagina(pagina, caminho);
}

// Installs the page at the end of the path and keeps the function that brings it to the front in
// AtivaPagina. The return handler below uses that same function of the parent page, so a parent
// must have been added before its detail page can go back to it.
void TFrCadastrosApl::AdicionaPagina(CadastroPagina* pagina, const QStringList& caminho) {
    // Each level's page control shows no tabs.
    pagina->AtivaPagina = registros::InstalaNoCaminho(PageControl1, caminho, pagina, true);
    // A page without a parent, or whose parent has no AtivaPagina, closes the window with 2. The
    // pickers accept a row on 1 only, so 2 means nothing was chosen.
    connect(pagina, &CadastroPagina::retorna, this, [this, pagina] {
        // A detail level goes back to its parent page as it stands.
        if (pagina->Pai && pagina->Pai->AtivaPagina) pagina->Pai->AtivaPagina();
        else done(2);
    });
    // Result 1 is the one the pickers test for; it is given when the page reports that a row was
    // chosen.
    connect(pagina, &CadastroPagina::escolhe, this, [this] { done(1); });
}

// ---------------------------------------------------------- the window

void TFrCadastrosApl::FormShow() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    // Both labels are used without a null check, so they must exist under these names. The texts
    // are read again at each show, because the server and database may differ from the last time;
    // without the query module they are empty.
    auto* p0 = StatusBar1->findChild<QLabel*>(QStringLiteral("Painel0"));
    auto* p1 = StatusBar1->findChild<QLabel*>(QStringLiteral("Painel1"));
    p0->setText(text::TextoParaJanela(dmarquivosapl ? dmarquivosapl->ServidorBancoApl() : QString()));
    p1->setText(text::TextoParaJanela(dmarquivosapl ? dmarquivosapl->NomeBancoApl() : QString()));
}

void TFrCadastrosApl::showEvent(QShowEvent* e) {
    // The caption and status texts are set before the base class handles the show, so the window
    // appears with current values.
    FormShow();
    QDialog::showEvent(e);
}

void TFrCadastrosApl::FormKeyPress(QChar tecla) {
    if (tecla == QChar(27)) done(2);
}

void TFrCadastrosApl::keyPressEvent(QKeyEvent* e) {
    // Escape is taken here because QDialog would answer it by calling reject(). Going through
    // FormKeyPress closes the window with 2, the same result as the return button of a top page.
    if (e->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(e);
}

int TFrCadastrosApl::Mostra() {
    // The maximised state is added to the flags already set, and before the modal call, which
    // returns only once the window has closed. An empty MostraModal falls back to exec().
    setWindowState(windowState() | Qt::WindowMaximized);
    return MostraModal ? MostraModal() : exec();
}

// ------------------------------------------------------------- pickers

TInfOrgao TFrCadastrosApl::SelecionaOrgao() {
    TInfOrgao orgao;
    // The query has to be opened before the window is shown, and it stays open until the row has
    // been copied. An empty order is passed, which leaves the ordering to the page.
    PreparaTelaOrgaos(QString());
    try {
        // Result 1 alone is not enough: with an empty grid there is no current row to read, so the
        // blank record is returned. The copy must happen before Libera, which gives the query
        // back.
        if (Mostra() == 1 && !PaginaOrgaos->GradeVazia()) orgao.CarregaDados(*PaginaOrgaos->Tabela());
    } catch (...) {
        // A failure while showing the window or reading the row must not leave the query held, so
        // it is released here and the error goes on to the caller.
        PaginaOrgaos->Libera();
        throw;
    }
    PaginaOrgaos->Libera();
    return orgao;
}

TInfUsuario TFrCadastrosApl::SelecionaUsuario() {
    TInfUsuario usuario;
    // Follows the same order as SelecionaOrgao: open, show, copy the row, release, with the
    // release repeated on the error path.
    PreparaTelaUsuarios(QString());
    try {
        if (Mostra() == 1 && !PaginaUsuarios->GradeVazia()) usuario.CarregaDados(*PaginaUsuarios->Tabela());
    } catch (...) {
        PaginaUsuarios->Libera();
        throw;
    }
    PaginaUsuarios->Libera();
    return usuario;
}

// ------------------------------------------------------------- offices

void TFrCadastrosApl::MontaPaginaOrgaos() {
    // The definition must be complete before the CadastroPagina is built from it. Hooks and extra
    // buttons are attached to the finished page, and installing it in the window comes last.
    Definicao d;
    d.titulo = QStringLiteral("CADASTRO DE ÓRGÃOS");
    d.tabela = Geralbrevanton::AA001_CADORGAOS;
    d.colunas = {Texto("QUZ", "QUZ:"),
                 Texto("QUZ_ABREV", "BREVE TEXTO QUZ:"),
                 Texto("MURZA", "MURZA:"),
                 Texto("MURZA_ABREV", "BREVE TEXTO MURZA:"),
                 Texto("RESUMIDO", "DESCRIÇÃO RESUMIDA DO ÓRGÃO:"),
                 Texto("REPART_INTIMA", "REPARTIÇÃO PARA INTIMAÇÃO:"),
                 Texto("TITULAR_NOME", "NOME DO TITULAR:"),
                 Texto("TITULAR_FUNCAO", "FUNÇÃO DO TITULAR:"),
                 Texto("CIDADE", "CIDADE:"),
                 Texto("UF", "UF:")};
    // These two lines mean UF and reach it as the last column: two characters at most, in
    // capitals. A column added after UF would take over both limits, so it has to go before UF or
    // these lines must change.
    d.colunas.last().maximo = 2;
    d.colunas.last().maiusculas = true;
    d.forma = registros::Forma::C;
    d.consistencia = false;
    d.ordemPadrao = QStringLiteral("QUZ;MURZA");
    d.atualizaMantendoLinha = true;
    d.tituloPainel = QStringLiteral(" dados do grupo ");
    d.rotuloRetorna = QStringLiteral("&Retornar");
    d.nomePagina = QStringLiteral("PaginaOrgaos");
    d.nomeGrade = QStringLiteral("DBGrid10");
    d.nomePainel = QStringLiteral("GroupBoxOrgaos");
    d.nomeRetorna = QStringLiteral("BitBtn68");
    d.nomeAdiciona = QStringLiteral("Button2");
    d.nomeAltera = QStringLiteral("Button3");
    d.nomeExclui = QStringLiteral("Button45");
    d.nomeOk = QStringLiteral("BitBtn69");
    d.nomeDesiste = QStringLiteral("BitBtn70");
    d.textoErroPainel =
        QStringLiteral("ERRO void __fastcall TFrCadastrosApl::EditaDados_OpOrgao( void ): valor do parâmetro operação (");
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA FrCadastrosApl::BitBtn69Click: conteúdo da variável da operação inválida: (");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA FrCadastrosApl::BitBtn69Click: ");
    PaginaOrgaos = new CadastroPagina(d);
    // The query module is fetched when the hook runs and not while the page is being built, so the
    // window can be built before that module is needed.
    PaginaOrgaos->MotivoNaoExcluir = [](const QString& chave) {
        return ModuloAplicacao().MotivoNaoExcluirOrgao(chave);
    };
    DBGrid10 = PaginaOrgaos->Grade;

    struct Extra {
        const char* nome;
        const char* rotulo;
        void (TFrCadastrosApl::*acao)();
    };
    const Extra extras[] = {{"Button128", "Repete Registro", &TFrCadastrosApl::Button128Click},
                            {"Button129", "Preenche Tabela", &TFrCadastrosApl::Button129Click},
                            {"Button145", "Exporta CSV", &TFrCadastrosApl::Button145Click},
                            {"Button146", "IMPORTA CSV", &TFrCadastrosApl::Button146Click},
                            {"Button155", "IMPORTA TXT SEFAZ", &TFrCadastrosApl::Button155Click}};
    // The last item of the button bar is the stretch, so inserting at count() - 1 keeps the new
    // buttons left of it. With 6 items the stretch sits at 5; the five buttons take 5 to 9 in
    // array order and the stretch ends at 10.
    const int antesDoFim = PaginaOrgaos->BarraBotoes->count() - 1;  // before the stretch
    int pos = antesDoFim;
    for (const Extra& e : extras) {
        auto* b = new QPushButton(QString::fromUtf8(e.rotulo), PaginaOrgaos);
        b->setObjectName(QString::fromLatin1(e.nome));
        // In a dialog Qt lets the Enter key press an auto-default button; switching this off keeps
        // Enter in an edit field from starting an import or export.
        b->setAutoDefault(false);
        PaginaOrgaos->BarraBotoes->insertWidget(pos++, b);
        // The member pointer is copied so that the lambda can hold it by value. The array and the
        // loop reference are gone once this method returns, long before the button is clicked.
        auto acao = e.acao;
        connect(b, &QPushButton::clicked, this, [this, acao] { registros::ExecutaTratando([this, acao] { (this->*acao)(); }); });
    }
    AdicionaPagina(PaginaOrgaos, QStringLiteral("TabSheet9"), QStringLiteral("PageControlTab9"),
                   QStringLiteral("TabSheet9_2"));
}

void TFrCadastrosApl::PreparaTelaOrgaos(const QString& ordem) { PaginaOrgaos->PreparaTela(ordem); }
void TFrCadastrosApl::AtualizaTelaOrgaos(const QString& ordem) { PaginaOrgaos->AtualizaTela(ordem); }

void TFrCadastrosApl::Button128Click() {
    // Without a current row there is nothing to copy, so the handler stops before reading the
    // table.
    if (PaginaOrgaos->GradeVazia()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    TInfOrgao o;
    o.CarregaDados(*PaginaOrgaos->Tabela());
    if (!Rotinasgerais::Pergunta(QStringLiteral("REPETE O ÓRGÃO codigo ") + o.CODIGO + QStringLiteral(" - ") + o.QUZ))
        return;
    // The copy gets a new key. It keeps the names, the abbreviations and RESUMIDO, but not
    // REPART_INTIMA, which becomes the text 'completar aqui', nor the head, function, town and
    // state, which are written empty.
    const int codigo = PaginaOrgaos->ProximoCodigo(Geralbrevanton::AA001_CADORGAOS);
    ListaComando.clear();
    ListaComando << QStringLiteral("INSERT INTO ") + Geralbrevanton::AA001_CADORGAOS
                 << QStringLiteral("( CODIGO, QUZ, QUZ_ABREV, MURZA, MURZA_ABREV, RESUMIDO, REPART_INTIMA,")
                 << QStringLiteral("  TITULAR_NOME, TITULAR_FUNCAO, CIDADE, UF )")
                 << QStringLiteral("VALUES (") << QString::number(codigo) + QStringLiteral(",")
                 << Rotinasgerais::TrataStringFirebird(o.QUZ) + QStringLiteral(",")
                 << Rotinasgerais::TrataStringFirebird(o.QUZ_ABREV) + QStringLiteral(",")
                 << Rotinasgerais::TrataStringFirebird(o.MURZA) + QStringLiteral(",")
                 << Rotinasgerais::TrataStringFirebird(o.MURZA_ABREV) + QStringLiteral(",")
                 << Rotinasgerais::TrataStringFirebird(o.RESUMIDO) + QStringLiteral(",")
                 << QStringLiteral("'completar aqui',") << QStringLiteral("'', '', '', '' );");
    // The second question shows the whole SQL statement. On No nothing is sent, but the list is
    // still reloaded below; the closing message appears only if the insert ran.
    const bool roda = Rotinasgerais::Pergunta(ListaComando.join(QLatin1Char('\n')));
    if (roda) ModuloAplicacao().EnviaComandoDb(ListaComando);
    PreparaTelaOrgaos(QString());
    if (roda) ui::dialogs().Message(QStringLiteral("registro duplicado"));
}

// An office of a fill or import line: CODIGO and the six values it carries,
// and the head, function, town and state the line may bring; those four are
// written empty (not NULL) when it brings none, so that the row is accepted
// where those columns refuse NULL.
void TFrCadastrosApl::InsereOrgaoParcial(const TInfOrgao& o) {
    // A value made of spaces counts as absent: "  " is written as '', while "SP" goes through
    // TrataStringFirebird. The six values before these four always take the second way.
    const auto opcional = [](const QString& v) {
        return Rotinasgerais::Trim(v).isEmpty() ? QStringLiteral("''") : Rotinasgerais::TrataStringFirebird(v);
    };
    // The key is asked for at each call, after the batch's previous row has been sent, and not
    // worked out ahead for the whole batch. A CODIGO carried by the line is not used.
    const int codigo = PaginaOrgaos->ProximoCodigo(Geralbrevanton::AA001_CADORGAOS);
    // The buffer is shared with the other commands of this window, so it is emptied first; lines
    // left from an earlier command would otherwise become part of this statement.
    ListaComando.clear();
    ListaComando << QStringLiteral("INSERT INTO ") + Geralbrevanton::AA001_CADORGAOS + QStringLiteral("( ")
                 << QStringLiteral("CODIGO, QUZ, QUZ_ABREV, MURZA, MURZA_ABREV, RESUMIDO, REPART_INTIMA,")
                 << QStringLiteral("TITULAR_NOME, TITULAR_FUNCAO, CIDADE, UF")
                 << QStringLiteral(" ) VALUES ( ")
                 << QString::number(codigo) + QStringLiteral(", ") + Rotinasgerais::TrataStringFirebird(o.QUZ) +
                        QStringLiteral(", ") + Rotinasgerais::TrataStringFirebird(o.QUZ_ABREV) + QStringLiteral(", ") +
                        Rotinasgerais::TrataStringFirebird(o.MURZA) + QStringLiteral(", ") +
                        Rotinasgerais::TrataStringFirebird(o.MURZA_ABREV) + QStringLiteral(", ") +
                        Rotinasgerais::TrataStringFirebird(o.RESUMIDO) + QStringLiteral(", ") +
                        Rotinasgerais::TrataStringFirebird(o.REPART_INTIMA) + QStringLiteral(", ") +
                        opcional(o.TITULAR_NOME) + QStringLiteral(", ") + opcional(o.TITULAR_FUNCAO) +
                        QStringLiteral(", ") + opcional(o.CIDADE) + QStringLiteral(", ") + opcional(o.UF)
                 << QStringLiteral(" )");
    ModuloAplicacao().EnviaComandoDb(ListaComando);
}

void TFrCadastrosApl::Button129Click() {
    const QString arquivo = ui::dialogs().OpenFile(QStringLiteral("ORGAOS.txt"), Geralbrevanton::PastaPreencheTabelas(),
                                                   QStringLiteral("Arquivos texto (*.txt);;Todos (*.*)"));
    // An empty name means the file dialog was cancelled; nothing has been read or changed by then.
    if (arquivo.isEmpty()) return;
    // Every line read and checked before anything is written: a refused
    // line names its field, and nothing is stored. An office the register
    // holds already is counted and left.
    const importaorgaos::Leitura lida = importaorgaos::LePreenche(arquivo);
    int existentes = 0, importados = 0;
    // The offices go in as one unit: beside another program's open write
    // they wait within a bound under the waiting window, whose "Cancela"
    // leaves the register as it was.
    ModuloAplicacao().UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        // The counts are set back inside the unit, so if its body is run again they describe the
        // last run and do not add up over several.
        existentes = importados = 0;
        for (const importaorgaos::Orgao& o : lida.orgaos) {
            // Known and new offices together make up the lines read: of 10 offices with 3 already
            // registered, existentes ends at 3 and importados at 7, and only those 7 reach
            // InsereOrgaoParcial.
            if (ModuloAplicacao().AaOrgaoCadastrado(o.orgao)) {
                ++existentes;
                continue;
            }
            InsereOrgaoParcial(o.orgao);
            ++importados;
        }
    });
    // The list is reloaded only when rows were added, and only after the unit has ended.
    if (importados > 0) PreparaTelaOrgaos(QString());
    QString resumo = QString::number(lida.orgaos.size()) + QStringLiteral(" registros lidos\n") +
                     QString::number(existentes) + QStringLiteral(" registros já existiam no cadastro\n") +
                     QString::number(importados) + QStringLiteral(" registros importados");
    // Blank lines are not part of the count of records read, so they get a line of their own, and
    // only when there are some.
    if (lida.emBranco > 0) resumo += QStringLiteral("\nlinhas vazias ignoradas: ") + QString::number(lida.emBranco);
    if (!lida.aviso.isEmpty()) resumo += QLatin1Char('\n') + lida.aviso;
    ui::dialogs().Message(resumo);
}

namespace {

// The columns of the offices CSV, in the order the export writes them (and
// the import reads a file without column names): the key, the six values
// every office needs, then the head's name and function, town and state.
const QStringList& ColunasCsvOrgaos() {
    // Built on the first call and then shared. The order is the file format: moving a name changes
    // both the exported file and how a file without column names is read.
    static const QStringList c{QStringLiteral("CODIGO"),        QStringLiteral("QUZ"),
                               QStringLiteral("QUZ_ABREV"),     QStringLiteral("MURZA"),
                               QStringLiteral("MURZA_ABREV"),   QStringLiteral("RESUMIDO"),
                               QStringLiteral("REPART_INTIMA"), QStringLiteral("TITULAR_NOME"),
                               QStringLiteral("TITULAR_FUNCAO"), QStringLiteral("CIDADE"),
                               QStringLiteral("UF")};
    return c;
}

}  // namespace

void TFrCadastrosApl::Button145Click() {
    // An empty grid alone does not stop the export: an open query without rows still goes on to
    // the file dialog. Only a missing or closed query ends here, as there would be nothing to read
    // columns from.
    if (PaginaOrgaos->GradeVazia() && !(PaginaOrgaos->Tabela() && PaginaOrgaos->Tabela()->Active())) return;
    const QString arquivo =
        ui::dialogs().SaveFile(QStringLiteral("Exporta órgãos"), Rotinasgerais::PastaTmp(),
                               QStringLiteral("ExportaOrgaosBrevanton.csv"), QStringLiteral("Arquivos CSV (*.csv)"));
    if (arquivo.isEmpty()) return;
    // The column list is passed explicitly, so the file keeps its fixed order whatever columns the
    // query has.
    Rotinasgerais::ExportaCsvSemAspas(arquivo, *PaginaOrgaos->Tabela(), false, ColunasCsvOrgaos());
}

void TFrCadastrosApl::ImportaOrgaos(const QString& arquivoProposto, bool txt) {
    // Both import buttons come through here and differ only in the proposed file name and the
    // reader picked by txt. Unlike Button129Click, there is no test for offices already
    // registered: each office read is inserted under a new key.
    const QString arquivo =
        ui::dialogs().OpenFile(arquivoProposto, Geralbrevanton::DirPreencheTabelas(), QStringLiteral("Todos (*.*)"));
    if (arquivo.isEmpty()) return;
    const QString recusa = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado");
    // Every line read and checked before the question: a refused line names
    // its field, and nothing is stored.
    const importaorgaos::Leitura lida = txt ? importaorgaos::LeTxt(arquivo) : importaorgaos::LeCsv(arquivo);
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa dados de ") + arquivo)) return;
    int importados = 0;
    // The offices go in as one unit: beside another program's open write
    // they wait within a bound under the waiting window, whose "Cancela"
    // leaves the register as it was.
    ModuloAplicacao().UnidadeComEspera(recusa, [&] {
        for (const importaorgaos::Orgao& o : lida.orgaos) {
            InsereOrgaoParcial(o.orgao);
            ++importados;
        }
    });
    // The list is reloaded even when the file held no office. A count is shown only together with
    // a notice from the reader; otherwise the reloaded grid is the only sign that the import
    // ended.
    PreparaTelaOrgaos(QString());
    if (!lida.aviso.isEmpty())
        ui::dialogs().Message(QString::number(importados) + QStringLiteral(" órgão(s) importado(s)\n") + lida.aviso);
}

void TFrCadastrosApl::Button146Click() {
    ImportaOrgaos(QStringLiteral("ExportaOrgaosBrevanton.csv"), false);
}

void TFrCadastrosApl::Button155Click() { ImportaOrgaos(QStringLiteral("orgaos.txt"), true); }

// --------------------------------------------------------------- users

void TFrCadastrosApl::MontaPaginaUsuarios() {
    // Besides the definition, this page needs two things the general register page lacks: a
    // picture held apart from the edit fields, and work after saving. The hooks DepoisDePreencher
    // and DepoisDeGravar, set near the end, bring both in.
    Definicao d;
    d.titulo = QStringLiteral("CADASTRO DE USUÁRIOS");
    d.tabela = Geralbrevanton::AA002_CADUSUARIOS;
    d.rotuloChave = QStringLiteral("CODIGO:");
    d.colunas = {Texto("NOME", "NOME:"),
                 Texto("PATH_ASSINA", "ARQUIVO ASSINA:"),
                 Numero("LARGURA_ASSINA", "LARGURA ASSINA:"),
                 Numero("ALTURA_ASSINA", "ALTURA ASSINA:"),
                 Numero("STRETCH_ASSINA", "STRETCH ASSINA:"),
                 Numero("POS_TOPO_ASSINA", "POSIÇÃO TOPO:"),
                 Numero("POS_ESQ_ASSINA", "POSIÇÃO ESQUERDA:"),
                 Texto("FUNCAO", "FUNÇÃO:"),
                 Texto("CADASTRO", "CADASTRO:")};
    // Index 4 is STRETCH_ASSINA, counting from NOME as 0. It cannot be typed into because
    // CheckBox5Click writes it as 0 or 1; a column inserted earlier in the list would move the
    // lock to the wrong field.
    d.colunas[4].somenteLeitura = true;
    d.forma = registros::Forma::C;
    d.comVer = true;
    d.confirma = false;
    d.consistencia = false;
    d.ordemPadrao = QStringLiteral("NOME");
    d.focoAdiciona = QStringLiteral("CADASTRO");
    d.atualizaMantendoLinha = true;
    d.tituloPainel = QStringLiteral(" dados do grupo ");
    d.rotuloRetorna = QStringLiteral("&Retornar");
    // Four texts for four operations, in the order add, change, delete, view. The cancel labels
    // below follow the same order, and this is why only the last one reads "Volta": viewing has
    // nothing to give up.
    d.cabecalhos = QStringList{QStringLiteral("ADICIONA"), QStringLiteral("ALTERA DADOS"),
                               QStringLiteral("EXCLUI DADOS"), QStringLiteral("CONSULTA DADOS")};
    d.rotulosDesiste = QStringList{QStringLiteral("Desiste"), QStringLiteral("Desiste"), QStringLiteral("Desiste"),
                                   QStringLiteral("Volta")};
    d.nomePagina = QStringLiteral("PaginaUsuarios");
    d.nomeGrade = QStringLiteral("DBGrid11");
    d.nomePainel = QStringLiteral("GroupBoxUsuarios");
    d.nomeRetorna = QStringLiteral("BitBtn71");
    d.nomeAdiciona = QStringLiteral("Button64");
    d.nomeAltera = QStringLiteral("Button65");
    d.nomeExclui = QStringLiteral("Button66");
    d.nomeVer = QStringLiteral("Button191");
    d.nomeOk = QStringLiteral("BitBtn72");
    d.nomeDesiste = QStringLiteral("BitBtn73");
    d.textoErroPainel = QStringLiteral(
        "ERRO void __fastcall TFrCadastrosApl::EditaDados_OpUsuarios( void ): valor do parâmetro operação (");
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA FrCadastrosApl::BitBtn72Click: conteúdo da variável da operação inválida: (");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA FrCadastrosApl::BitBtn72: ");
    PaginaUsuarios = new CadastroPagina(d);
    DBGrid11 = PaginaUsuarios->Grade;
    PaginaUsuarios->MotivoNaoExcluir = [](const QString& chave) {
        return ModuloAplicacao().MotivoNaoExcluirUsuario(chave);
    };

    // Taking a user from the service orders and the three signature
    // registers of the selected user, on rows of their own under the
    // register's buttons: on one row with them the page would be wider than
    // a screen, and so would every register of this window.
    // Two to a row.
    QHBoxLayout* linhas[] = {registros::LinhaDeBotoes(PaginaUsuarios), registros::LinhaDeBotoes(PaginaUsuarios)};
    int posicao = 0;
    for (const auto& [nome, rotulo] :
         {std::pair{"Button131", "Importa da Os"}, std::pair{"Button207", "Assinaturas Avulsas para Relatórios"},
          std::pair{"Button192", "Assinaturas Pré-Estabelecidas para Cada Relatório"},
          std::pair{"Button193", "Ass Padrão Pré-Estabelecidas para Cada Relatório"}}) {
        auto* b = new QPushButton(QString::fromUtf8(rotulo), PaginaUsuarios);
        b->setObjectName(QString::fromLatin1(nome));
        // Each button starts disabled and is enabled by the branch that connects its handler, so a
        // name added to the list without a branch stays visible but dead.
        b->setEnabled(false);
        // Integer division spreads the buttons two to a row: positions 0 and 1 go to row 0,
        // positions 2 and 3 to row 1. A fifth button would index row 2, past the end of the array,
        // so it needs a third row first.
        linhas[posicao++ / 2]->addWidget(b);
        if (b->objectName() == QLatin1String("Button193")) {
            b->setEnabled(true);
            connect(b, &QPushButton::clicked, this,
                    [this] { registros::ExecutaTratando([this] { Button193Click(); }); });
        }
        if (b->objectName() == QLatin1String("Button131")) {
            b->setEnabled(true);
            connect(b, &QPushButton::clicked, this,
                    [this] { registros::ExecutaTratando([this] { Button131Click(); }); });
        }
        if (b->objectName() == QLatin1String("Button207")) {
            b->setEnabled(true);
            connect(b, &QPushButton::clicked, this,
                    [this] { registros::ExecutaTratando([this] { Button207Click(); }); });
        }
        if (b->objectName() == QLatin1String("Button192")) {
            b->setEnabled(true);
            connect(b, &QPushButton::clicked, this,
                    [this] { registros::ExecutaTratando([this] { Button192Click(); }); });
        }
    }

    // The stretch is added after the buttons so that they stay together at the left of their row.
    for (QHBoxLayout* linha : linhas) linha->addStretch();

    // The signature picture and the standard signature's settings.
    auto* caixaAssina = new QGroupBox(QStringLiteral(" Assinatura "), PaginaUsuarios->Painel);
    auto* la = new QHBoxLayout(caixaAssina);
    ImageAssina = new QLabel(caixaAssina);
    ImageAssina->setObjectName(QStringLiteral("Image1"));
    // This fixed size is also the target MostraFoto scales to, so changing it changes the preview
    // but not the stored picture.
    ImageAssina->setFixedSize(177, 57);
    ImageAssina->setFrameShape(QFrame::Box);
    auto* carrega = new QPushButton(QStringLiteral("Carrega"), caixaAssina);
    carrega->setObjectName(QStringLiteral("Button52"));
    auto* apaga = new QPushButton(QStringLiteral("Apaga"), caixaAssina);
    apaga->setObjectName(QStringLiteral("Button190"));
    CheckBox1 = new QCheckBox(QStringLiteral("Strech"), caixaAssina);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    la->addWidget(ImageAssina);
    la->addWidget(carrega);
    la->addWidget(apaga);
    la->addWidget(CheckBox1);
    auto* caixaPadrao = new QGroupBox(QStringLiteral(" Dados da Assinaura Padrão "), PaginaUsuarios->Painel);
    auto* lp = new QHBoxLayout(caixaPadrao);
    CheckBox5 = new QCheckBox(QStringLiteral("ATRIBUI STRETCH"), caixaPadrao);
    CheckBox5->setObjectName(QStringLiteral("CheckBox5"));
    auto* padrao = new QPushButton(QStringLiteral("Valores Padrão"), caixaPadrao);
    padrao->setObjectName(QStringLiteral("Button214"));
    lp->addWidget(CheckBox5);
    lp->addWidget(padrao);
    PaginaUsuarios->AreaExtra->addWidget(caixaAssina);
    PaginaUsuarios->AreaExtra->addWidget(caixaPadrao);
    for (QPushButton* b : {carrega, apaga, padrao}) b->setAutoDefault(false);
    connect(carrega, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button52Click(); }); });
    connect(apaga, &QPushButton::clicked, this, [this] { Button190Click(); });
    connect(padrao, &QPushButton::clicked, this, [this] { Button214Click(); });
    // The signal is clicked, which Qt sends for the user's clicks and not for setChecked. Code
    // that ticks a box must therefore call the handler itself, as Button214Click does.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox5, &QCheckBox::clicked, this, [this] { CheckBox5Click(); });

    // Operation 1 is the new user: the panel gets starting numbers of 80 by 30 at top 3, left 424,
    // and the stretch field takes the present state of CheckBox5. The other operations show the
    // picture of the selected row.
    PaginaUsuarios->DepoisDePreencher = [this](int op) {
        if (op == 1) {
            PaginaUsuarios->Edit(QStringLiteral("LARGURA_ASSINA"))->setText(QStringLiteral("80"));
            PaginaUsuarios->Edit(QStringLiteral("ALTURA_ASSINA"))->setText(QStringLiteral("30"));
            PaginaUsuarios->Edit(QStringLiteral("POS_TOPO_ASSINA"))->setText(QStringLiteral("3"));
            PaginaUsuarios->Edit(QStringLiteral("POS_ESQ_ASSINA"))->setText(QStringLiteral("424"));
            CheckBox5Click();
        } else {
            ExibeAssinaturaUsuario();
        }
    };
    // Both steps need the user's row to be stored already: the first updates it by key and the
    // second reads its signature settings back. The operation is ignored, so they run after each
    // save the page reports.
    PaginaUsuarios->DepoisDeGravar = [this](int, const QString& chave) {
        GravaFotoAssinaUsuario(chave);
        InsereRelatoriosPrevistos(chave);
    };
    AdicionaPagina(PaginaUsuarios, QStringLiteral("TabSheet16"), QStringLiteral("PageControlTab16"),
                   QStringLiteral("TabSheet16_1"));
}

void TFrCadastrosApl::PreparaTelaUsuarios(const QString& ordem) { PaginaUsuarios->PreparaTela(ordem); }
void TFrCadastrosApl::AtualizaTelaUsuarios(const QString& ordem) { PaginaUsuarios->AtualizaTela(ordem); }

void TFrCadastrosApl::MostraFoto(const QImage& foto) {
    // The picture is kept as loaded, before any scaling. CheckBox1Click redraws from it and
    // GravaFotoAssinaUsuario stores it, so the preview never costs quality in the database.
    foto_ = foto;
    if (foto.isNull()) {
        ImageAssina->clear();
        return;
    }
    QPixmap p = QPixmap::fromImage(foto);
    // Stretching ignores the proportions: a picture of 354 by 57 is squeezed to 177 by 57. With
    // the box unticked the pixmap keeps its own size.
    if (CheckBox1->isChecked()) p = p.scaled(ImageAssina->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ImageAssina->setPixmap(p);
}

void TFrCadastrosApl::ExibeAssinaturaUsuario() {
    // An empty grid gives an empty name, which takes the same way as a user without a picture: the
    // preview is cleared and no message appears.
    const QString arquivo = PaginaUsuarios->GradeVazia()
                                ? QString()
                                : std::as_const(*PaginaUsuarios->Tabela()).FieldByName(QStringLiteral("PATH_ASSINA")).AsString();
    if (Rotinasgerais::Trim(arquivo).isEmpty()) {
        MostraFoto(QImage());
        return;
    }
    const QString caminho = Caminho(Geralbrevanton::PastaImagens(), arquivo);
    QImage foto;
    // leitura: the user's picture, an image file
    // leitura [QImage]: the signature picture, read whole by its path
    if (QFileInfo::exists(caminho) && foto.load(caminho)) {
        MostraFoto(foto);
    } else {
        // A file that is absent and one that cannot be read as an image lead to the same message,
        // which names the full path, and the preview is cleared.
        ui::dialogs().Message(QStringLiteral("arquivo foto não encontrado \n( ") + caminho + QStringLiteral(" )"));
        MostraFoto(QImage());
    }
}

void TFrCadastrosApl::Button52Click() {
    const QString pasta = Geralbrevanton::PastaImagens();
    const QString escolhido = ui::dialogs().OpenFile(
        QStringLiteral("Carrega assinatura"), pasta,
        QStringLiteral("Imagens (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;Todos (*.*)"));
    if (escolhido.isEmpty()) return;
    QImage foto;
    // leitura: the user's picture, an image file
    if (!foto.load(escolhido)) {
        ui::dialogs().Message(QStringLiteral("arquivo ") + escolhido + QStringLiteral(" não é uma imagem legível"));
        return;
    }
    // Only the file name is kept, without its folder, because ExibeAssinaturaUsuario looks for it
    // in the pictures folder: /home/ana/firma.png is recorded as firma.png.
    const QString nome = QFileInfo(escolhido).fileName();
    const QString destino = Caminho(pasta, nome);
    // The picture is copied into the pictures folder, byte for byte, before
    // the user's record names it: a copy the disk refuses is said, and the
    // earlier picture stays the user's.
    if (!QFileInfo::exists(destino)) {
        QString erro;
        const std::optional<QByteArray> bytes = text::LeArquivoInteiro(escolhido, &erro);
        // The test of bytes comes first, so an unreadable source is never dereferenced. The same
        // test picks the message below: the write error when the reading worked, the read error
        // otherwise.
        if (!bytes || !text::GravaArquivo(destino, *bytes, &erro)) {
            ui::dialogs().Message((bytes ? erro : QStringLiteral("arquivo ") + escolhido + QStringLiteral(" não pode ser lido: ") + erro) +
                                      QStringLiteral(".\nA assinatura não foi carregada; a anterior continua."),
                                  QStringLiteral("ATENCAO"), ui::Dialogs::Icon::Warning);
            return;
        }
    }
    // Reached only when the file is in the pictures folder. The change is still just on the panel:
    // the record gets the name, and the database the picture, when the user is saved.
    MostraFoto(foto);
    PaginaUsuarios->Edit(QStringLiteral("PATH_ASSINA"))->setText(text::TextoParaJanela(nome));
}

void TFrCadastrosApl::Button190Click() {
    // Clears the name on the panel and the picture in memory; the file in the pictures folder
    // stays. On saving, GravaFotoAssinaUsuario then writes an empty value over the stored picture.
    PaginaUsuarios->Edit(QStringLiteral("PATH_ASSINA"))->clear();
    MostraFoto(QImage());
}

void TFrCadastrosApl::CheckBox1Click() { MostraFoto(foto_); }

void TFrCadastrosApl::CheckBox5Click() {
    // The read-only field is what gets saved; the box only drives it, so this must run after every
    // change of the box.
    PaginaUsuarios->Edit(QStringLiteral("STRETCH_ASSINA"))
        ->setText(CheckBox5->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TFrCadastrosApl::Button214Click() {
    PaginaUsuarios->Edit(QStringLiteral("LARGURA_ASSINA"))->setText(QStringLiteral("100"));
    PaginaUsuarios->Edit(QStringLiteral("ALTURA_ASSINA"))->setText(QStringLiteral("45"));
    PaginaUsuarios->Edit(QStringLiteral("POS_TOPO_ASSINA"))->setText(QStringLiteral("25"));
    PaginaUsuarios->Edit(QStringLiteral("POS_ESQ_ASSINA"))->setText(QStringLiteral("750"));
    // The standard values are 100 by 45 at top 25, left 750, always with stretch, and differ from
    // the starting numbers of a new user. Ticking the box in code sends no click, hence the direct
    // call that follows.
    CheckBox5->setChecked(true);
    CheckBox5Click();
}

void TFrCadastrosApl::GravaFotoAssinaUsuario(const QString& codUsuario) {
    // Without a picture this stays empty and the update still runs, which is how a removed
    // signature leaves the database.
    QByteArray bytes;
    if (!foto_.isNull()) {
        // A picture of another format is drawn into a bitmap of its own size.
        QImage bitmap(foto_.size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and this format has no transparency. The white
        // ground gives the clear parts of a PNG a defined colour.
        bitmap.fill(Qt::white);
        QPainter pintor(&bitmap);
        pintor.drawImage(0, 0, foto_);
        // Painting has to be ended before the bitmap is saved, while the painter object is still
        // in scope.
        pintor.end();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        bitmap.save(&buffer, "BMP");
    }
    fb::Query& sql = ModuloAplicacao().ibsql();
    // The statement object is shared with other routines of the query module, so it is closed and
    // emptied before use, and its text is emptied again after the commit.
    sql.Close();
    sql.SQL().clear();
    sql.SQL() << QStringLiteral("UPDATE ") + Geralbrevanton::AA002_CADUSUARIOS +
                     QStringLiteral(" SET FOTO_ASSINA = :PFOTO WHERE CODIGO = ") + consulta::InteiroSql(codUsuario);
    // The statement spells the parameter :PFOTO, so this lookup relies on parameter names being
    // matched without regard to case.
    sql.ParamByName(QStringLiteral("PFoto")).setAsBlob(bytes);
    sql.ExecSQL();
    // The retaining commit makes the picture permanent but keeps the transaction context, so
    // queries open on that transaction can go on.
    sql.transaction().CommitRetaining();
    sql.SQL().clear();
}

// A servant of the imported service orders becomes a user keyed by the
// servant's registration number, unless a user of that key exists. The
// user gets no per-report rows here.
void TFrCadastrosApl::Button131Click() {
    const TInfServidor servidor = FrConsultaAplJanela().SelecionaAuditorOs();
    // The flag is unset when no servant was chosen; nothing has been touched at this point.
    if (!servidor.ok) return;
    Tdmarquivosapl& dm = ModuloAplicacao();
    // The key is tested before the insert because the registration number becomes CODIGO: an
    // existing user is reported and left as it is.
    if (dm.AaUsuarioCadastrado(servidor.cadastro)) {
        ui::dialogs().Message(QStringLiteral("USUÁRIO ") + servidor.nome + QStringLiteral(", cadastro ") +
                              servidor.cadastro + QStringLiteral(", Já consta do cadastro de usuários."));
        return;
    }
    fb::Query& sql = dm.ibsql();
    sql.Close();
    sql.SQL().clear();
    sql.SQL() << QStringLiteral("INSERT INTO ") + Geralbrevanton::AA002_CADUSUARIOS +
                     QStringLiteral(" ( CODIGO, NOME, FUNCAO ) VALUES ( :CODIGO, :NOME, :FUNCAO )");
    try {
        sql.ParamByName(QStringLiteral("CODIGO")).setAsInteger(servidor.cadastro.toInt());
        sql.ParamByName(QStringLiteral("NOME")).setAsString(servidor.nome);
        sql.ParamByName(QStringLiteral("FUNCAO")).setAsString(servidor.cargo);
        sql.ExecSQL();
        sql.transaction().CommitRetaining();
    } catch (...) {
        // The shared statement is emptied on the error path too, so the next user of it does not
        // find this insert; the error then goes on to the caller.
        sql.SQL().clear();
        throw;
    }
    sql.SQL().clear();
    // The list is reloaded only after the commit, so the new user appears in the grid before the
    // message is shown.
    PreparaTelaUsuarios(QString());
    ui::dialogs().Message(QStringLiteral("usuario ") + servidor.nome + QStringLiteral(" importado de Ordem de Serviço"));
}

void TFrCadastrosApl::InsereRelatoriosPrevistos(const QString& codUsuario) {
    // Adds only what is missing, so it can run after each save: with 12 report codes and 10
    // already present, 2 rows are inserted. Rows that exist keep their settings, even if the
    // user's own signature settings have changed since.
    for (const QString& codigo : PreencheTabelasApl::ListaCodigosRelatorios())
        if (!ModuloAplicacao().ExisteRelotPreviPrefixo(codUsuario, codigo)) InsereRelatorioPrevisto(codUsuario, codigo);
}

void TFrCadastrosApl::InsereRelatorioPrevisto(const QString& codUsuario, const QString& codRelatorio) {
    // The lines are built completely before the shared buffer is replaced, so an unknown report
    // code throws and leaves the buffer as it was.
    ListaComando = LinhasRelatorioPrevisto(codUsuario, codRelatorio);
    ModuloAplicacao().EnviaComandoDb(ListaComando);
}

QStringList TFrCadastrosApl::LinhasRelatorioPrevisto(const QString& codUsuario, const QString& codRelatorio) {
    PreencheTabelasApl::EntradaRelatorio relatorio;
    if (!PreencheTabelasApl::PegaRelatorioPorCodigo(codRelatorio, relatorio))
        throw registros::ErroCadastro(
            QStringLiteral("ERRO ROTINA TFrCadastrosApl::InsereRelatorioPrevisto( AnsiString, AnsiString ): PrefixoRelat (") +
            codRelatorio + QStringLiteral(") não localizado"));
    // The key belongs to the report table, not to the users; the users page only lends its key
    // routine. The key is taken per row, so the lines should be sent before those of the next
    // report are built.
    const int codigo = PaginaUsuarios->ProximoCodigo(Geralbrevanton::AA004_01USUAR_ASSPAD);
    // The user is read back from the database and not from the panel, so the new report row starts
    // with the signature settings as last saved.
    const TInfUsuario u = ModuloAplicacao().AaObtemDadosCadUsuario(codUsuario);
    using Rotinasgerais::TrataNumeroFirebird;
    using Rotinasgerais::TrataStringFirebird;
    // This local list hides the member of the same name: building the lines leaves the window's
    // buffer alone, and the caller decides where they go.
    QStringList ListaComando;
    // Eleven columns are matched by position with eleven values, so both lists must change
    // together. N_ORDEM takes the report's number, PREFIXO its code and RELATORIO its title; the
    // last six come from the user's signature settings.
    ListaComando << QStringLiteral("INSERT INTO ") + Geralbrevanton::AA004_01USUAR_ASSPAD << QStringLiteral("(")
                 << QStringLiteral("CODIGO,") << QStringLiteral("CODUSUARIO,") << QStringLiteral("N_ORDEM,")
                 << QStringLiteral("PREFIXO,") << QStringLiteral("RELATORIO,") << QStringLiteral("PATH_ASSINA,")
                 << QStringLiteral("LARGURA_ASSINA,") << QStringLiteral("ALTURA_ASSINA,")
                 << QStringLiteral("POS_TOPO_ASSINA,") << QStringLiteral("POS_ESQ_ASSINA,")
                 << QStringLiteral("STRETCH_ASSINA") << QStringLiteral(")") << QStringLiteral("VALUES (")
                 << QString::number(codigo) + QStringLiteral(", ")
                 << TrataNumeroFirebird(codUsuario) + QStringLiteral(", ")
                 << TrataNumeroFirebird(QString::number(relatorio.numero)) + QStringLiteral(", ")
                 << TrataStringFirebird(relatorio.codigo) + QStringLiteral(", ")
                 << TrataStringFirebird(relatorio.titulo) + QStringLiteral(",")
                 << TrataStringFirebird(u.PATH_ASSINA) + QStringLiteral(",")
                 << TrataNumeroFirebird(QString::number(u.LARGURA_ASSINA)) + QStringLiteral(",")
                 << TrataNumeroFirebird(QString::number(u.ALTURA_ASSINA)) + QStringLiteral(",")
                 << TrataNumeroFirebird(QString::number(u.POS_TOPO_ASSINA)) + QStringLiteral(",")
                 << TrataNumeroFirebird(QString::number(u.POS_ESQ_ASSINA)) + QStringLiteral(",")
                 << TrataNumeroFirebird(QString::number(u.STRETCH_ASSINA)) << QStringLiteral(")");
    return ListaComando;
}
