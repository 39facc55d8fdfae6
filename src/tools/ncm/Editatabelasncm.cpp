/*
 * Builds and runs the modal window that edits the NCM tables level by level: sections, chapters,
 * positions, items. A level is a CadastroPagina built from a Definicao, and below the sections its
 * query is opened with the current key of the page above, so the upper pages must stay open and on
 * their row while a lower one is in use. Choosing a row goes one level down; returning releases
 * the page being left and shows the one above as it was. A separate page lists the items of all
 * positions through two filters. Queries come from dmdb, and what the pages hold is released on
 * return, at the end of Execute and again in the destructor.
 */
#include "tools/ncm/Editatabelasncm.h"

#include "common/CadastroPagina.h"
#include "common/QueryPool.h"
#include "common/Rotinasgerais.h"
#include "tools/ncm/Dmoddb.h"
#include "tools/ncm/Libncm_geral.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace zelmonte {

// Null while no window is registered here. The destructor resets it, but only when it points at
// the window being destroyed.
TFrEditaTabelasNcm* FrEditaTabelasNcm = nullptr;

namespace {

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::Literal;

// Shared by the pages, through textoSemLinha, and by the update buttons that find no position to
// work on, so the user reads the same words in both cases.
const QString kSemLinha = QStringLiteral("tabela vazia ou nenhum registro selecionado");

// What every level shares: the edit group's captions, the confirmation,
// the reopening that keeps the row and the column.
Definicao Nivel(const QString& titulo, const QString& tabela, const char* prefixo) {
    // Only what the levels have in common is set here. The caller still has to add the columns,
    // the query, the object names and, below the sections, the parent column; typed keys are
    // switched on by the chapters and positions alone.
    Definicao d;
    d.titulo = titulo;
    d.tabela = tabela;
    d.forma = registros::Forma::C;
    d.comVer = true;
    d.consistencia = false;
    d.larguraMaxima = 300;
    d.duploCliqueSoComLinhas = false;
    d.atualizaMantendoLinha = true;
    d.rotuloOk = QStringLiteral("OK");
    d.rotuloDesiste = QStringLiteral("&Cancela");
    d.cabecalhos = {QStringLiteral("ADICIONA"), QStringLiteral("ALTERA DADOS"), QStringLiteral("EXCLUI DADOS"),
                    QStringLiteral("CONSULTA DADOS")};
    // Same order as cabecalhos above: add, change, delete, view. A caption moved in one list has
    // to move in the other, or the panel's heading and its OK button would speak of different
    // operations.
    d.rotulosOk = {QStringLiteral("ADICIONA"), QStringLiteral("ALTERA"), QStringLiteral("EXCLUI"),
                   QStringLiteral("CONSULTA")};
    d.textoSemLinha = kSemLinha;
    d.prefixoErroSalva = QString::fromUtf8(prefixo);
    d.textoErroPainel = QStringLiteral("ERRO FrEditaTabelasNcm::EditaDados_Op: valor do parâmetro operação (");
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA FrEditaTabelasNcm::OkClick: conteúdo da variável da operação inválida: (");
    return d;
}

// The column name is plain ASCII, but the caption is decoded as UTF-8 because captions carry
// accents: the Ç of "SEÇÃO" is two bytes, and read as Latin-1 it would show as two wrong
// characters.
Coluna Campo(const char* nome, const char* rotulo, Literal literal) {
    Coluna c;
    c.nome = QString::fromLatin1(nome);
    c.rotulo = QString::fromUtf8(rotulo);
    c.literal = literal;
    return c;
}

// Gives the page and its widgets their object names. The suffix makes three of them, so "Secoes"
// yields TabSheetSecoes, DBGridSecoes and GroupBoxEditaSecoes; the buttons' names are passed
// whole. The parameters after the definition are all plain strings, so the compiler accepts two
// swapped names without a word: keep the order add, change, delete, view, OK, cancel, return.
void Nomeia(Definicao& d, const char* sufixo, const char* adiciona, const char* altera, const char* exclui,
            const char* ver, const char* ok, const char* cancela, const char* retorna) {
    const QString s = QString::fromLatin1(sufixo);
    d.nomePagina = QStringLiteral("TabSheet") + s;
    d.nomeGrade = QStringLiteral("DBGrid") + s;
    d.nomePainel = QStringLiteral("GroupBoxEdita") + s;
    d.nomeAdiciona = QString::fromLatin1(adiciona);
    d.nomeAltera = QString::fromLatin1(altera);
    d.nomeExclui = QString::fromLatin1(exclui);
    d.nomeVer = QString::fromLatin1(ver);
    d.nomeOk = QString::fromLatin1(ok);
    d.nomeDesiste = QString::fromLatin1(cancela);
    d.nomeRetorna = QString::fromLatin1(retorna);
}

// "CODIGO - DESCRICAO" of the current row of a level's page; empty when
// the page shows no row.
QString Cabecalho(const CadastroPagina* p) {
    // The empty-grid test has to come before Dados() is dereferenced, since a level not opened yet
    // has no row to read.
    if (!p || p->GradeVazia()) return QString();
    const fb::Query& q = *p->Dados();
    return q.FieldByName(QStringLiteral("CODIGO")).AsString() + QStringLiteral(" - ") +
           q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Qt makes the buttons of a dialog auto-default, and Enter in a line edit would then also
    // press one of them. Here Enter in the filter fields must only run the search.
    b->setAutoDefault(false);
    return b;
}

QLabel* Titulo(QWidget* pai, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    l->setFont(f);
    return l;
}

// A label pair "SEÇÃO:" and the value it shows, put above the page's grid.
QLabel* Rotulado(CadastroPagina* pagina, QHBoxLayout* linha, const QString& rotulo, const char* nome) {
    auto* valor = new QLabel(pagina);
    valor->setObjectName(QString::fromLatin1(nome));
    auto* r = new QLabel(rotulo, pagina);
    r->setBuddy(valor);
    linha->addWidget(r);
    linha->addWidget(valor);
    linha->addSpacing(24);
    return valor;
}

// Closes the row of labels with a stretch, so call it after the last Rotulado, and puts it at
// index 1, right after the first entry of the page's layout. The cast relies on CadastroPagina
// using a vertical box as its main layout. The layout takes ownership of the row.
void ColocaCabecalho(CadastroPagina* pagina, QHBoxLayout* linha) {
    linha->addStretch();
    static_cast<QVBoxLayout*>(pagina->layout())->insertLayout(1, linha);
}

// The refusal of a key changed while rows below still hold the old one.
QString RecusaMudancaDeCodigo(CadastroPagina* p, const std::function<int(const QString&)>& conta,
                              const char* abaixo) {
    // An empty result means the change is accepted. Only operation 2, the change of an existing
    // row, can leave rows below with an old code, so the other operations pass at once.
    if (p->Op != 2) return QString();
    const QString antigo = p->ChaveAtual();
    const QString novo = Rotinasgerais::Trim(p->EditChave->text());
    // The codes are compared as numbers, so "084" typed over 84 is no change and costs no count.
    // Typing 85 over 84 goes on to count the rows below that hold 84, the old code; with 3
    // positions found, the text reads "o código 84 não pode ser alterado: 3 posições ainda têm
    // este código".
    if (antigo.isEmpty() || novo.toLongLong() == antigo.toLongLong()) return QString();
    const int n = conta(antigo);
    if (n == 0) return QString();
    return QStringLiteral("o código ") + antigo + QStringLiteral(" não pode ser alterado: ") + QString::number(n) +
           QLatin1Char(' ') + QString::fromUtf8(abaixo) + QStringLiteral(" ainda têm este código");
}

// The refusal of an item whose code does not begin with its position's:
// the position's page lists the items by the code's first four digits, so
// such an item would stand under a position that never shows it.
QString RecusaItemForaDaPosicao(CadastroPagina* p) {
    // Checked when adding (1) and changing (2); deleting and viewing write no new code. The two
    // fields read below must exist on the page, so this check fits the items' page only.
    if (p->Op != 1 && p->Op != 2) return QString();
    bool okNcm = false, okPosicao = false;
    const qint64 ncm = Rotinasgerais::Trim(p->Edit(QStringLiteral("COD_NCM"))->text()).toLongLong(&okNcm);
    // Dividing the eight-digit code by 10000 drops its last four digits: 84713012 gives 8471 and
    // belongs to position 8471. Leading zeros do no harm, because both sides are numbers: 01012100
    // is read as 1012100 and gives 101, which equals position 0101.
    const qint64 posicao = Rotinasgerais::Trim(p->Edit(QStringLiteral("COD_POSICAO"))->text()).toLongLong(&okPosicao);
    // Empty or not a number: the fields' own checks name it.
    if (!okNcm || !okPosicao || ncm / 10000 == posicao) return QString();
    // The numbers have lost their leading zeros, so the message pads them back to eight and four
    // digits: 1012100 is shown as 01012100 and 101 as 0101.
    const QString codigo = QString::number(ncm).rightJustified(8, QLatin1Char('0'));
    const QString daPosicao = QString::number(posicao).rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("o código NCM ") + codigo + QStringLiteral(" não é da posição ") + daPosicao +
           QStringLiteral(": os códigos da posição ") + daPosicao + QStringLiteral(" começam por ") + daPosicao;
}

}  // namespace

// Creates the pages from the top level down, then wires what they share, then the buttons. The
// order matters in two places: the shared loops need all four level pages to exist, and the
// chapters' own filling hook wraps the one set by the loop before it. The lambdas read PagSecoes,
// PagCapitulos and PagPosicoes when they are called, not when they are made.
TFrEditaTabelasNcm::TFrEditaTabelasNcm(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrEditaTabelasNcm"));
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    // ------------------------------------------------------------ start
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* l1 = new QVBoxLayout(TabSheet1);
    Button1 = Botao(TabSheet1, "Button1", QStringLiteral("Abre Sistema de Tabelas NCM"));
    l1->addWidget(Button1);
    GroupBox1 = new QGroupBox(QStringLiteral(" OPERAÇÕES DE INICIALIZAÇÃO "), TabSheet1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g1 = new QVBoxLayout(GroupBox1);
    Button2 = Botao(GroupBox1, "Button2", QStringLiteral("Importa Secoes/Capitulos"));
    Button7 = Botao(GroupBox1, "Button7", QStringLiteral("Transporta da tabela NCM anterior"));
    Button8 = Botao(GroupBox1, "Button8", QStringLiteral("Consulta NCM ítens"));
    Button10 = Botao(GroupBox1, "Button10", QStringLiteral("Preenche Registros Iniciais Posição"));
    for (QPushButton* b : {Button2, Button7, Button8, Button10}) g1->addWidget(b);
    l1->addWidget(GroupBox1);
    // The way back, as the window's other pages have it.
    QPushButton* retornar = Botao(TabSheet1, "BitBtnRetornar", QStringLiteral("&Retornar"));
    connect(retornar, &QPushButton::clicked, this, &QDialog::reject);
    l1->addWidget(retornar);
    l1->addStretch();
    // The page titles are just object names; the user does not see them once EscondeAbas has run
    // below.
    PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));

    // dmdb is looked up at each call instead of being captured here, so a page follows whatever
    // module is current when it works, and gets a null database and transaction while there is
    // none.
    const auto ligaModulo = [](CadastroPagina* p) {
        p->BancoDeDados = [] { return dmdb ? &dmdb->db : nullptr; };
        p->Transacao = [] { return dmdb ? &dmdb->tr : nullptr; };
        p->ProximoCodigo = [](const QString& tabela) { return dmdb->PegaGenProcedure(tabela); };
    };

    // --------------------------------------------------------- sections
    {
        // The section's key is not marked as typed, unlike the chapters' and positions', so this
        // level needs no guard against a changed code.
        Definicao d = Nivel(QStringLiteral("CADASTRO DE SEÇÕES"), TabSecoes, "ERRO ROTINA FrEditaTabelasNcm::BitBtn4: ");
        d.colunas = {Campo("ABREVIADO", "ABREVIADO:", Literal::Texto), Campo("CAPITULO_INI", "CAPITULO_INI:", Literal::Inteiro),
                     Campo("CAPITULO_FIM", "CAPITULO_FIM", Literal::Inteiro), Campo("DESCRICAO", "DESCRICAO", Literal::Memo)};
        d.focoAdiciona = d.focoAltera = QStringLiteral("ABREVIADO");
        d.consulta = [](const QString& ordem) { return dmdb->AbreCadSecoes(ordem); };
        Nomeia(d, "Secoes", "Button3", "Button4", "Button5", "Button6", "BitBtn4", "BitBtn5", "BitBtn1");
        PagSecoes = new CadastroPagina(d);
        PagSecoes->BotaoAdiciona->setText(QStringLiteral("&Adiciona"));
        PagSecoes->BotaoAltera->setText(QStringLiteral("A&ltera"));
        ligaModulo(PagSecoes);
        // One check is given to both hooks, so opening a deletion and carrying it out are refused
        // for the same reasons.
        PagSecoes->MotivoNaoExcluirAoAbrir = PagSecoes->MotivoNaoExcluir = [](const QString& c) {
            return dmdb->MotivoNaoExcluirSecao(c);
        };
        Button26 = PagSecoes->AdicionaBotao("Button26", "Exporta Planilha", [this] { Button26Click(); });
    }
    // --------------------------------------------------------- chapters
    {
        Definicao d = Nivel(QStringLiteral("CADASTRO DE CAPÍTULOS"), TabCapitulos,
                            "ERRO ROTINA FrEditaTabelasNcm::BitBtn10: ");
        // The chapter's code is typed by the user and may also be changed later. Positions refer
        // to it by value, which is why ValidaCampos below must refuse a change while any still
        // hold the old code.
        d.chaveDigitada = true;
        d.chaveMudaNaAlteracao = true;
        d.colunas = {Campo("COD_SECAO", "COD. SEÇÃO:", Literal::Inteiro), Campo("DESCRICAO", "DESCRIÇÃO:", Literal::Memo)};
        d.colunaPai = QStringLiteral("COD_SECAO");
        // The section's key is read each time the query is opened, so one lambda serves whichever
        // section is selected, and reopening the chapters after another section was chosen lists
        // the new section's rows.
        d.consulta = [this](const QString& ordem) { return dmdb->AbreCadCapitulos(PagSecoes->ChaveAtual(), ordem); };
        Nomeia(d, "Capitulos", "Button12", "Button13", "Button14", "Button15", "BitBtn10", "BitBtn9", "BitBtn2");
        PagCapitulos = new CadastroPagina(d);
        PagCapitulos->BotaoAdiciona->setText(QStringLiteral("&Novo"));
        PagCapitulos->BotaoAltera->setText(QStringLiteral("&Altera"));
        PagCapitulos->Pai = PagSecoes;
        ligaModulo(PagCapitulos);
        PagCapitulos->MotivoNaoExcluirAoAbrir = PagCapitulos->MotivoNaoExcluir = [](const QString& c) {
            return dmdb->MotivoNaoExcluirCapitulo(c);
        };
        PagCapitulos->ValidaCampos = [this] {
            return RecusaMudancaDeCodigo(PagCapitulos, [](const QString& c) { return dmdb->ContaPosicoes(c); },
                                         "posições");
        };
        Button25 = PagCapitulos->AdicionaBotao("Button25", "Atualiza Cod.Posição", [this] { Button25Click(); });
        auto* linha = new QHBoxLayout;
        LabelSecaoCap = Rotulado(PagCapitulos, linha, QStringLiteral("seção:"), "LabelSecaoCap");
        ColocaCabecalho(PagCapitulos, linha);
    }
    // -------------------------------------------------------- positions
    {
        Definicao d = Nivel(QStringLiteral("CADASTRO DE POSIÇÕES DO CAPÍTULO SELECIONADO"), TabPosicoes,
                            "ERRO ROTINA FrEditaTabelasNcm::BitBtn12: ");
        // Same rule as for the chapters, one level down: the key is typed and changeable, and the
        // guard below counts the items linked to the old code.
        d.chaveDigitada = true;
        d.chaveMudaNaAlteracao = true;
        d.colunas = {Campo("COD_CAPITULO", "COD. CAPÍTULO:", Literal::Inteiro),
                     Campo("DESCRICAO", "DESCRIÇÃO:", Literal::Memo)};
        d.colunaPai = QStringLiteral("COD_CAPITULO");
        d.consulta = [this](const QString& ordem) { return dmdb->AbreCadPosicoes(PagCapitulos->ChaveAtual(), ordem); };
        Nomeia(d, "Posicoes", "Button16", "Button17", "Button18", "Button19", "BitBtn12", "BitBtn11", "BitBtn8");
        PagPosicoes = new CadastroPagina(d);
        PagPosicoes->BotaoAdiciona->setText(QStringLiteral("&Novo"));
        PagPosicoes->BotaoAltera->setText(QStringLiteral("&Altera"));
        PagPosicoes->Pai = PagCapitulos;
        ligaModulo(PagPosicoes);
        PagPosicoes->MotivoNaoExcluirAoAbrir = PagPosicoes->MotivoNaoExcluir = [](const QString& c) {
            return dmdb->MotivoNaoExcluirPosicao(c);
        };
        PagPosicoes->ValidaCampos = [this] {
            return RecusaMudancaDeCodigo(PagPosicoes, [](const QString& c) { return dmdb->ContaItensLigados(c); },
                                         "ítens");
        };
        Button24 = PagPosicoes->AdicionaBotao("Button24", "Atualiza Cod.Posição", [this] { Button24Click(); });
        auto* linha = new QHBoxLayout;
        LabelSecaoPos = Rotulado(PagPosicoes, linha, QStringLiteral("SEÇÃO:"), "LabelSecaoPos");
        LabelCapituloPos = Rotulado(PagPosicoes, linha, QStringLiteral("CAPÍTULO:"), "LabelCapituloPos");
        ColocaCabecalho(PagPosicoes, linha);
    }
    // ------------------------------------------------------------ items
    {
        Definicao d = Nivel(QStringLiteral("CADASTRO DE ÍTENS DE NCM DA POSIÇÃO SELECIONADA"), TabItensNcm,
                            "ERRO ROTINA FrEditaTabelasNcm::BitBtn14: ");
        // COD_NCM is an ordinary column here, not the row's key, and no level hangs below the
        // items. Instead of a guard on a changed key, this page checks that the code agrees with
        // its position.
        d.colunas = {Campo("COD_NCM", "COD_NCM:", Literal::Inteiro), Campo("COD_POSICAO", "COD. POSIÇÃO:", Literal::Inteiro),
                     Campo("DESCRICAO", "DESCRIÇÃO:", Literal::Memo)};
        d.colunaPai = QStringLiteral("COD_POSICAO");
        d.consulta = [this](const QString& ordem) { return dmdb->AbreCadItemsNCM(PagPosicoes->ChaveAtual(), ordem); };
        Nomeia(d, "Itens", "Button20", "Button21", "Button22", "Button23", "BitBtn14", "BitBtn13", "BitBtn3");
        PagItens = new CadastroPagina(d);
        PagItens->BotaoAdiciona->setText(QStringLiteral("&Novo"));
        PagItens->BotaoAltera->setText(QStringLiteral("&Altera"));
        PagItens->Pai = PagPosicoes;
        ligaModulo(PagItens);
        PagItens->MotivoNaoExcluirAoAbrir = PagItens->MotivoNaoExcluir = [](const QString& c) {
            return dmdb->MotivoNaoExcluirItemNcm(c);
        };
        PagItens->ValidaCampos = [this] { return RecusaItemForaDaPosicao(PagItens); };
        Button11 = PagItens->AdicionaBotao("Button11", "Atualiza Cod.Posição", [this] { Button11Click(); });
        auto* linha = new QHBoxLayout;
        LabelSecaoItem = Rotulado(PagItens, linha, QStringLiteral("SEÇÃO:"), "LabelSecaoItem");
        LabelCapituloItem = Rotulado(PagItens, linha, QStringLiteral("CAPÍTULO:"), "LabelCapituloItem");
        LabelPosicaoItem = Rotulado(PagItens, linha, QStringLiteral("POSIÇÃO:"), "LabelPosicaoItem");
        ColocaCabecalho(PagItens, linha);
    }
    // Applies to the four level pages what does not depend on the level; it can run only after the
    // last of them has been created.
    for (CadastroPagina* p : {PagSecoes, PagCapitulos, PagPosicoes, PagItens}) {
        PageControl1->addPage(p, p->objectName());
        QFont f = p->Titulo->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        p->Titulo->setFont(f);
        // The delete and view buttons are tested first because a page may be built without them.
        if (p->BotaoExclui) p->BotaoExclui->setText(QStringLiteral("&Exclui"));
        if (p->BotaoVer) p->BotaoVer->setText(QStringLiteral("&Ver"));
        // mostraNivel itself never switches the page: the level comes to the front through this
        // hook.
        p->AtivaPagina = [this, p] { PageControl1->setActivePage(p); };
        // All the heading labels are refreshed whenever any level is prepared, because a new
        // selection above changes the headings of the pages below.
        p->DepoisDePreparar = [this] { preencheCabecalhos(); };
    }
    // The parent's code is preset on "&Novo" and stays typed: a row may be
    // moved to another parent.
    for (CadastroPagina* p : {PagCapitulos, PagPosicoes, PagItens})
        p->DepoisDePreencher = [p](int) {
            // Looks the field up by the level's own parent column, so the same hook serves
            // COD_SECAO, COD_CAPITULO and COD_POSICAO.
            if (QLineEdit* e = p->Edit(p->definicao().colunaPai)) e->setEnabled(true);
        };
    // A new chapter starts with its section's code as its own.
    const auto preencheCapitulo = PagCapitulos->DepoisDePreencher;
    // The hook set by the loop is copied first and called from the new one; a bare assignment
    // would drop it and leave COD_SECAO without its enabling. On an addition (1) under section 16,
    // the key field then starts as 16, ready to be typed over.
    PagCapitulos->DepoisDePreencher = [this, preencheCapitulo](int op) {
        preencheCapitulo(op);
        if (op == 1) PagCapitulos->EditChave->setText(PagSecoes->ChaveAtual());
    };

    // -------------------------------------------------------- all items
    TabSheetTodos = new QWidget;
    TabSheetTodos->setObjectName(QStringLiteral("TabSheetTodos"));
    {
        auto* l = new QVBoxLayout(TabSheetTodos);
        l->addWidget(Titulo(TabSheetTodos, QStringLiteral("CADASTRO DE ÍTENS DE NCM - TODOS")));
        auto* barra = new QHBoxLayout;
        BitBtn6 = Botao(TabSheetTodos, "BitBtn6", QStringLiteral("&Retorna"));
        barra->addWidget(BitBtn6);
        // The edit and the check box are taken as references to pointers, so the call fills the
        // window's members Edit6, CheckBox1 and so on, not local copies.
        const auto filtro = [this, barra](const QString& titulo, QLineEdit*& edit, QCheckBox*& caixa, const char* nomeEdit,
                                          const char* nomeCaixa) {
            auto* g = new QGroupBox(titulo, TabSheetTodos);
            auto* gl = new QHBoxLayout(g);
            edit = new QLineEdit(g);
            edit->setObjectName(QString::fromLatin1(nomeEdit));
            caixa = new QCheckBox(QStringLiteral("Do inicio"), g);
            caixa->setObjectName(QString::fromLatin1(nomeCaixa));
            gl->addWidget(edit);
            gl->addWidget(caixa);
            barra->addWidget(g);
        };
        filtro(QStringLiteral(" Filtro CÓDIGO NCM "), Edit6, CheckBox1, "Edit6", "CheckBox1");
        filtro(QStringLiteral(" Filtro DESCRIÇÃO NCM "), Edit7, CheckBox2, "Edit7", "CheckBox2");
        barra->addStretch();
        l->addLayout(barra);
        DBGrid4 = new ui::DBGrid(TabSheetTodos);
        DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
        l->addWidget(DBGrid4, 1);
    }
    PageControl1->addPage(TabSheetTodos, QStringLiteral("TabSheetTodos"));

    // --------------------------------------------------- fill positions
    TabSheetPreenche = new QWidget;
    TabSheetPreenche->setObjectName(QStringLiteral("TabSheetPreenche"));
    {
        auto* l = new QVBoxLayout(TabSheetPreenche);
        l->addWidget(Titulo(TabSheetPreenche, QStringLiteral("PREENCHE REGISTROS INICIAIS POSIÇÃO")));
        Button9 = Botao(TabSheetPreenche, "Button9", QStringLiteral("MONTA SQL IMPORTA"));
        BitBtn7 = Botao(TabSheetPreenche, "BitBtn7", QStringLiteral("&Retorna"));
        auto* barra = new QHBoxLayout;
        barra->addWidget(Button9);
        barra->addWidget(BitBtn7);
        barra->addStretch();
        l->addLayout(barra);
        l->addStretch();
    }
    PageControl1->addPage(TabSheetPreenche, QStringLiteral("TabSheetPreenche"));
    // Runs after the last page is added. Without tabs the user moves by the buttons alone, and
    // those are what open and release the queries.
    Rotinasgerais::EscondeAbas(PageControl1);

    // --------------------------------------------------------- handlers
    const auto trata = [this](QPushButton* b, std::function<void()> acao) {
        // Every action runs inside ExecutaTratando, because an exception must not leave a Qt slot
        // and reach the event loop. The action is moved into the connection, which lives as long
        // as the window and the button.
        connect(b, &QPushButton::clicked, this, [acao = std::move(acao)] { registros::ExecutaTratando(acao); });
    };
    trata(Button1, [this] { MostraSecoes(); });
    trata(Button2, [this] { Button2Click(); });
    trata(Button7, [this] { Button7Click(); });
    trata(Button8, [this] { MostraConsultaItensNcm(); });
    trata(Button10, [this] { PageControl1->setActivePage(TabSheetPreenche); });
    trata(Button9, [this] { Button9Click(); });
    trata(BitBtn7, [this] { PageControl1->setActivePage(TabSheet1); });
    // The grid lets go of its query before the start page returns, so the full list is not held
    // while nobody looks at it.
    trata(BitBtn6, [this] {
        consulta::QueryPool::LiberaGrade(DBGrid4);
        PageControl1->setActivePage(TabSheet1);
    });
    // One row per level: the page, where its return leads, and what choosing a row opens. The
    // items have nothing below them, so their action is empty.
    const struct {
        CadastroPagina* pagina;
        QWidget* volta;
        std::function<void()> abaixo;
    } niveis[] = {
        {PagSecoes, TabSheet1, [this] { MostraCapitulos(); }},
        {PagCapitulos, PagSecoes, [this] { MostraPosicoes(); }},
        {PagPosicoes, PagCapitulos, [this] { MostraItensNcm(); }},
        {PagItens, PagPosicoes, {}},
    };
    for (const auto& n : niveis) {
        // The page and its way back are copied into the lambda, since the table is local to the
        // constructor and gone by the time a button is pressed. Only the page being left is
        // released; the one above still has its query open and its row selected.
        connect(n.pagina, &CadastroPagina::retorna, this, [this, p = n.pagina, volta = n.volta] {
            p->Painel->hide();
            p->Libera();
            PageControl1->setActivePage(volta);
        });
        // Calling an empty std::function throws, so the last level gets no connection for a chosen
        // row.
        if (n.abaixo)
            connect(n.pagina, &CadastroPagina::escolhe, this,
                    [abaixo = n.abaixo] { registros::ExecutaTratando(abaixo); });
    }
    for (QLineEdit* e : {Edit6, Edit7})
        connect(e, &QLineEdit::returnPressed, this,
                [this] { registros::ExecutaTratando([this] { MostraConsultaItensNcm(); }); });
    // The clicked signal comes from the user only; a box set by code does not start a search.
    for (QCheckBox* c : {CheckBox1, CheckBox2})
        connect(c, &QCheckBox::clicked, this,
                [this] { registros::ExecutaTratando([this] { MostraConsultaItensNcm(); }); });

    // Esc anywhere closes the window.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QDialog::reject);
    // Execute shows the window through this function object instead of calling exec directly, so
    // the modal loop can be replaced without touching Execute.
    MostraModal = [this] { return exec(); };
}

// Covers a window destroyed without passing through the end of Execute. After a normal run the
// releases happen a second time, so they must accept a grid or page already released. The widgets
// are still alive here, because Qt deletes the children after this body. Pages go from the lowest
// level up, the reverse of their opening.
TFrEditaTabelasNcm::~TFrEditaTabelasNcm() {
    consulta::QueryPool::LiberaGrade(DBGrid4);
    for (CadastroPagina* p : {PagItens, PagPosicoes, PagCapitulos, PagSecoes})
        if (p) p->Libera();
    if (FrEditaTabelasNcm == this) FrEditaTabelasNcm = nullptr;
}

// Both parameters are ignored. The window starts on the first page each time, whatever page it was
// closed on, and returns the dialog's result code.
int TFrEditaTabelasNcm::Execute(int, int) {
    setWindowTitle(Rotinasgerais::TextoVersao());
    PageControl1->setActivePage(TabSheet1);
    const int r = MostraModal();
    // What the pages showed goes back to the pool with the window.
    consulta::QueryPool::LiberaGrade(DBGrid4);
    // The edit panels are hidden as well, so an edit interrupted by closing the window is not on
    // screen when it is shown again.
    for (CadastroPagina* p : {PagItens, PagPosicoes, PagCapitulos, PagSecoes}) {
        p->Painel->hide();
        p->Libera();
    }
    return r;
}

// An edit panel left open belongs to the rows shown before, so it is hidden before the level is
// prepared with the new ones. Only this level is touched; the pages above keep their queries and
// the selection the new list depends on.
void TFrEditaTabelasNcm::mostraNivel(CadastroPagina* pagina, const QString& ordem) {
    pagina->Painel->hide();
    pagina->PreparaTela(ordem);
}

void TFrEditaTabelasNcm::MostraSecoes(const QString& ordem) { mostraNivel(PagSecoes, ordem); }
void TFrEditaTabelasNcm::MostraCapitulos(const QString& ordem) { mostraNivel(PagCapitulos, ordem); }
void TFrEditaTabelasNcm::MostraPosicoes(const QString& ordem) { mostraNivel(PagPosicoes, ordem); }
void TFrEditaTabelasNcm::MostraItensNcm(const QString& ordem) { mostraNivel(PagItens, ordem); }
// The Reabre methods refresh a level already on screen through AtualizaTela, with no order text,
// and leave the edit panel alone; the Mostra methods above are for entering a level.
void TFrEditaTabelasNcm::ReabreSecoes() { PagSecoes->AtualizaTela(QString()); }
void TFrEditaTabelasNcm::ReabreCapitulos() { PagCapitulos->AtualizaTela(QString()); }
void TFrEditaTabelasNcm::ReabrePosicoes() { PagPosicoes->AtualizaTela(QString()); }
void TFrEditaTabelasNcm::ReabreItensNcm() { PagItens->AtualizaTela(QString()); }

// Reads the current row of each upper level and writes it on every page below it: the section on
// three pages, the chapter on two, the position on one. A level without a row gives an empty text,
// which also wipes what an earlier selection left in the label.
void TFrEditaTabelasNcm::preencheCabecalhos() {
    const QString secao = Cabecalho(PagSecoes);
    const QString capitulo = Cabecalho(PagCapitulos);
    LabelSecaoCap->setText(text::TextoParaJanela(secao));
    LabelSecaoPos->setText(text::TextoParaJanela(secao));
    LabelCapituloPos->setText(text::TextoParaJanela(capitulo));
    LabelSecaoItem->setText(text::TextoParaJanela(secao));
    LabelCapituloItem->setText(text::TextoParaJanela(capitulo));
    LabelPosicaoItem->setText(text::TextoParaJanela(Cabecalho(PagPosicoes)));
}

// Serves the opening of the list, Enter in a filter field and a click on a check box alike, so the
// filter is read anew from the widgets each time and nothing of it is kept between calls.
void TFrEditaTabelasNcm::MostraConsultaItensNcm(const QString& ordem) {
    FiltroItensNcm f;
    f.codigo = Edit6->text();
    f.codigoDoInicio = CheckBox1->isChecked();
    f.descricao = Edit7->text();
    f.descricaoDoInicio = CheckBox2->isChecked();
    // The query of the previous search is released before the next is opened, so repeated searches
    // do not pile up open queries.
    consulta::QueryPool::LiberaGrade(DBGrid4);
    DBGrid4->setDataSource(dmdb->AbreCadItemsNCMTodos(f, ordem));
    // Follows setDataSource because the widths to be limited are those of the columns the new
    // query brings.
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid4, 300);
    // Switched last: if opening the query raises, the user stays on the page the search was
    // started from.
    PageControl1->setActivePage(TabSheetTodos);
}

// ------------------------------------------------------ the code update

void TFrEditaTabelasNcm::AtualizaCodPosicaoItens(fb::Query& posicoes) {
    // Walks every row of the query given and runs the update for each position's code. The walk
    // moves the query's own cursor, which may be the one a grid is showing, so the caller's row is
    // put back afterwards.
    if (posicoes.Active()) {
        // Zero stands for "no row to return to" on an empty query. Otherwise, with row 5 of 12
        // selected, rows 1 to 12 are visited and the cursor goes back to 5.
        const int linha = posicoes.IsEmpty() ? 0 : posicoes.RecNo();
        for (posicoes.First(); !posicoes.Eof(); posicoes.Next())
            dmdb->AtualizaCodPosicao(std::as_const(posicoes).FieldByName(QStringLiteral("CODIGO")).AsString());
        if (linha > 0) posicoes.setRecNo(linha);
    }
    ui::dialogs().Message(QStringLiteral("ok. Operação concluída."));
}

// Covers all the chapters listed on the page, not just the selected one, and each chapter's
// positions in turn. The messages add up: one naming each chapter, one from
// AtualizaCodPosicaoItens after it, and one at the end, so 3 chapters show 7.
void TFrEditaTabelasNcm::Button25Click() {
    fb::Query* capitulos = PagCapitulos->Dados();
    if (capitulos && capitulos->Active()) {
        // Same saving of the row as in AtualizaCodPosicaoItens, needed here because the outer loop
        // moves the cursor of the chapters' page.
        const int linha = capitulos->IsEmpty() ? 0 : capitulos->RecNo();
        for (capitulos->First(); !capitulos->Eof(); capitulos->Next()) {
            const QString codigo = std::as_const(*capitulos).FieldByName(QStringLiteral("CODIGO")).AsString();
            ui::dialogs().Message(QStringLiteral("CAPITULO ") + codigo);
            // Lives for one turn of the loop, so one chapter's positions are let go before the
            // next chapter's are opened. The query is separate from that of the positions' page,
            // whose selection is not disturbed.
            consulta::ParEmprestado posicoes(dmdb->AbreCadPosicoes(codigo));
            AtualizaCodPosicaoItens(*posicoes.q());
        }
        if (linha > 0) capitulos->setRecNo(linha);
    }
    ui::dialogs().Message(QStringLiteral("operação do capitulo atual concluida"));
}

// Updates all the positions listed for the current chapter, using the page's own query. That query
// is null while the page has not been opened, hence the test before it is dereferenced.
void TFrEditaTabelasNcm::Button24Click() {
    fb::Query* posicoes = PagPosicoes->Dados();
    if (!posicoes) {
        ui::dialogs().Message(kSemLinha);
        return;
    }
    AtualizaCodPosicaoItens(*posicoes);
}

// The narrowest of the three updates: one position, the one selected on the page above the items,
// and the only one that asks first.
void TFrEditaTabelasNcm::Button11Click() {
    const QString posicao = PagPosicoes->ChaveAtual();
    if (posicao.isEmpty()) {
        ui::dialogs().Message(kSemLinha);
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("Atualiza codigo da posição para ") + posicao)) return;
    // The items are read again only when the update reports something done; otherwise the grid
    // already shows the current rows and keeps its place.
    if (dmdb->AtualizaCodPosicao(posicao) > 0) ReabreItensNcm();
}

}  // namespace zelmonte
