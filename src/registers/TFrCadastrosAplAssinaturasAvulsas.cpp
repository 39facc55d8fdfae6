// The loose signature profiles of the selected user (the mechanical stamp of
// the signature, one placement per profile number) and the listing of the
// user's additional signature sets with their placements per report.

#include "registers/TFrCadastrosApl.h"
#include "registers/TFrCadastrosAplPaginas.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivosapl.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::ErroCadastro;
using registros::Literal;

namespace {

// Stops with ErroCadastro when the global module pointer is null, before it is dereferenced. The
// consulta lambdas below call it each time they run, so the pointer is tested anew for each query
// and not once when the pages are built.
Tdmarquivosapl& Modulo() {
    if (!dmarquivosapl) throw ErroCadastro(QStringLiteral("módulo de consultas da aplicação inexistente"));
    return *dmarquivosapl;
}

// The user's own signature file and placement a new profile starts with.
const QStringList kAssinaturaUsuario{QStringLiteral("PATH_ASSINA"),     QStringLiteral("LARGURA_ASSINA"),
                                     QStringLiteral("ALTURA_ASSINA"),   QStringLiteral("POS_TOPO_ASSINA"),
                                     QStringLiteral("POS_ESQ_ASSINA"),  QStringLiteral("STRETCH_ASSINA")};

// The object name lets findChild reach the button. With autoDefault off, pressing Enter in a field
// of the dialog does not click it by way of Qt's automatic default button.
void Botao(QPushButton* b, const char* nome) {
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
}

// A listing page: its operation buttons shown, disabled.
void SoLista(CadastroPagina* p) {
    // The null test covers a page that was built without one of the four buttons.
    for (QPushButton* b : {p->BotaoAdiciona, p->BotaoAltera, p->BotaoExclui, p->BotaoVer})
        if (b) b->setEnabled(false);
}

}  // namespace

// Builds three pages: the profiles, the signature sets and the placements of one set. The lambdas
// capture this and read the selected user and grid rows only when they run, so nothing has to be
// selected yet. AdicionaPagina comes before the disconnect calls, so that the connections made up
// to that point are the ones replaced by this form's own handlers.
void TFrCadastrosApl::MontaPaginasAssinaturasAvulsas() {
    // ---------------------------------------------- loose profiles
    Definicao d;
    d.titulo = QStringLiteral("CADASTRO DE PERFIS DE ASSINATURAS AVULSAS DO USUÁRIO (chancela mecânica)");
    d.tabela = Geralbrevanton::AA003_01USUARIOS_ASS;
    d.rotuloChave = QStringLiteral("CODIGO:");
    Coluna usuario{QStringLiteral("CODUSUARIO"), QStringLiteral("CODUSUARIO:"), Literal::Inteiro};
    // The user code is not typed in: DepoisDePreencher fills it for a new profile from the user
    // selected on the users page.
    usuario.somenteLeitura = true;
    Coluna controle{QStringLiteral("CONTROLE"), QStringLiteral("CONTROLE:"), Literal::Inteiro};
    controle.somenteLeitura = true;
    // Code further down looks up edits by these column names: the kAssinaturaUsuario list,
    // CODUSUARIO, and the PATH_ASSINA and STRETCH_ASSINA handlers. Renaming a column here means
    // renaming it there too.
    d.colunas = {usuario,
                 Coluna{QStringLiteral("CODRELATORIO"), QStringLiteral("CODRELATORIO:"), Literal::Inteiro},
                 Coluna{QStringLiteral("PATH_ASSINA"), QStringLiteral("PATH_ASSINA:")},
                 Coluna{QStringLiteral("LARGURA_ASSINA"), QStringLiteral("LARGURA_ASSINA:"), Literal::Inteiro},
                 Coluna{QStringLiteral("ALTURA_ASSINA"), QStringLiteral("ALTURA_ASSINA:"), Literal::Inteiro},
                 Coluna{QStringLiteral("POS_TOPO_ASSINA"), QStringLiteral("POS_TOPO_ASSINA:"), Literal::Inteiro},
                 Coluna{QStringLiteral("POS_ESQ_ASSINA"), QStringLiteral("POS_ESQ_ASSINA:"), Literal::Inteiro},
                 Coluna{QStringLiteral("STRETCH_ASSINA"), QStringLiteral("STRETCH_ASSINA:"), Literal::Inteiro},
                 controle};
    d.forma = registros::Forma::C;
    d.comVer = true;
    d.consistencia = false;
    d.larguraMaxima = 300;
    d.atualizaMantendoLinha = true;
    d.duploCliqueSoComLinhas = true;
    d.focoAdiciona = QStringLiteral("CODRELATORIO");
    d.focoAltera = QStringLiteral("CODRELATORIO");
    d.rotuloRetorna = QStringLiteral("&Retornar");
    // The four headings follow the operation numbers passed to Operacao: 1 adds, 2 alters, 3
    // deletes, 4 views.
    d.cabecalhos = {QStringLiteral("ADICIONA"), QStringLiteral("ALTERA DADOS"), QStringLiteral("EXCLUI DADOS"),
                    QStringLiteral("CONSULTA DADOS")};
    // Same order as the headings. Only the fourth label differs, since viewing has nothing to give
    // up.
    d.rotulosDesiste = {QStringLiteral("Desiste"), QStringLiteral("Desiste"), QStringLiteral("Desiste"),
                        QStringLiteral("Volta")};
    // CodUsuarioAssina is read at query time, so one page serves whichever user was selected last.
    // An empty code is sent as "0", so the query still receives a number; a code of "17" is passed
    // unchanged.
    d.consulta = [this](const QString& ordem) {
        return Modulo().CadUsuariosAssina(CodUsuarioAssina.isEmpty() ? QStringLiteral("0") : CodUsuarioAssina, ordem);
    };
    d.nomePagina = QStringLiteral("PaginaUsuariosAssina");
    d.nomeGrade = QStringLiteral("DBGrid61");
    d.nomePainel = QStringLiteral("GroupBoxUsuariosAssina");
    d.nomeRetorna = QStringLiteral("BitBtn150");
    d.nomeAdiciona = QStringLiteral("Button208");
    d.nomeAltera = QStringLiteral("Button209");
    d.nomeExclui = QStringLiteral("Button210");
    d.nomeVer = QStringLiteral("Button211");
    d.nomeOk = QStringLiteral("BitBtn149");
    d.nomeDesiste = QStringLiteral("BitBtn148");
    d.textoErroPainel = QStringLiteral(
        "ERRO void __fastcall TFrCadastrosApl::EditaDados_OpUsuarioAss( void ): valor do parâmetro operação (");
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA FrCadastrosApl::BitBtn149Click: conteúdo da variável da operação inválida: (");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA FrCadastrosApl::BitBtn149: ");
    PaginaUsuariosAssina = new CadastroPagina(d);
    CadastroPagina* p = PaginaUsuariosAssina;
    DBGrid61 = p->Grade;

    GroupBoxUsuarioAssina = cadastrosapl::BlocoUsuario(p, QStringLiteral("GroupBoxUsuarioAssina"));
    p->BarraBotoes->parentWidget()->layout()->addWidget(GroupBoxUsuarioAssina);

    // A new profile starts from the user's own signature.
    p->DepoisDePreencher = [this, p](int op) {
        // Operation 1 is the addition. For the other operations the hook returns at once and
        // leaves the fields as the page filled them.
        if (op != 1) return;
        // With no row in the users grid there is no current record to read, so the signature
        // fields are set to empty text instead.
        const bool comUsuario = !PaginaUsuarios->GradeVazia();
        p->Edit(QStringLiteral("CODUSUARIO"))->setText(text::TextoParaJanela(CodUsuarioAssina));
        for (const QString& c : kAssinaturaUsuario)
            p->Edit(c)->setText(text::TextoParaJanela(
                comUsuario ? std::as_const(*PaginaUsuarios->Dados()).FieldByName(c).AsString() : QString()));
    };

    auto* caixa = new QGroupBox(QStringLiteral(" Assinatura "), p->Painel);
    auto* la = new QHBoxLayout(caixa);
    ImageUsuarioAssina = new QLabel(caixa);
    ImageUsuarioAssina->setObjectName(QStringLiteral("ImageUsuarioAssina"));
    // This fixed size is also the target that MostraFotoUsuarioAssina scales to, so changing it
    // changes the stretched preview as well.
    ImageUsuarioAssina->setFixedSize(177, 57);
    ImageUsuarioAssina->setFrameShape(QFrame::Box);
    auto* carrega = new QPushButton(QStringLiteral("Carrega"), caixa);
    Botao(carrega, "Button212");
    auto* apaga = new QPushButton(QStringLiteral("Apaga"), caixa);
    Botao(apaga, "Button213");
    CheckBox7 = new QCheckBox(QStringLiteral("Strech"), caixa);
    CheckBox7->setObjectName(QStringLiteral("CheckBox7"));
    CheckBox7->setChecked(true);
    la->addWidget(ImageUsuarioAssina);
    la->addWidget(carrega);
    la->addWidget(apaga);
    la->addWidget(CheckBox7);
    p->AreaExtra->addWidget(caixa);
    connect(carrega, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button212Click(); }); });
    connect(apaga, &QPushButton::clicked, this, [this] { Button213Click(); });
    // The signal is clicked and not toggled, so only the user's own click runs the handler. A
    // setChecked call from code, like the one above, does not write to STRETCH_ASSINA.
    connect(CheckBox7, &QCheckBox::clicked, this, [this] { CheckBox7Click(); });

    AdicionaPagina(p, QStringLiteral("TabSheet16"), QStringLiteral("PageControlTab16"), QStringLiteral("TabSheet16_2"));
    // Drops whatever connections retorna already has to this form, leaving BitBtn150Click as its
    // single handler here. Without this, an earlier handler would run as well.
    disconnect(p, &CadastroPagina::retorna, this, nullptr);
    connect(p, &CadastroPagina::retorna, this, [this] { BitBtn150Click(); });

    // ------------------------------------ additional signature sets
    Definicao c;
    c.titulo = QStringLiteral("CADASTRO DE ASSINATURAS ADICIONAIS");
    c.tabela = Geralbrevanton::AA003_01USUAR_ASSCAB;
    c.forma = registros::Forma::C;
    c.comVer = true;
    c.consistencia = false;
    c.larguraMaxima = 200;
    c.rotuloRetorna = QStringLiteral("&Retornar");
    // Uses the same CodUsuarioAssina member as the profiles page, again with "0" standing in for
    // an empty code.
    c.consulta = [this](const QString& ordem) {
        return Modulo().AssAdicionaisUsuario(CodUsuarioAssina.isEmpty() ? QStringLiteral("0") : CodUsuarioAssina, ordem);
    };
    c.nomePagina = QStringLiteral("PaginaAssAdicionais");
    c.nomeGrade = QStringLiteral("DBGrid59");
    c.nomeRetorna = QStringLiteral("BitBtn142");
    PaginaAssAdicionais = new CadastroPagina(c);
    DBGrid59 = PaginaAssAdicionais->Grade;
    SoLista(PaginaAssAdicionais);
    auto* dica = new QLabel(QStringLiteral("DÊ DUPLO CLICK PARA ABRIR AS ASSINATURAS POR RELATÓRIO"), PaginaAssAdicionais);
    dica->setObjectName(QStringLiteral("LabelDicaAssAdicionais"));
    PaginaAssAdicionais->BarraBotoes->parentWidget()->layout()->addWidget(dica);

    // The placements page starts as a copy of the sets' definition, so it inherits the form, the
    // maximum width, the return label and the flags. A later change to those values in c also
    // reaches this page, unless it is overridden below.
    Definicao r = c;
    r.titulo = QStringLiteral("POSIÇÃO DA ASSINATURA NOS DIVERSOS RELATÓRIOS");
    r.tabela = Geralbrevanton::AA003_02USUAR_ASSDET;
    // This is the detail side of a master and detail pair: it lists the placements of the set
    // whose key is current in PaginaAssAdicionais. With "12" current it asks for set 12; with no
    // current key it asks for "0". The sets page must therefore be loaded first.
    r.consulta = [this](const QString& ordem) {
        const QString cab = PaginaAssAdicionais->ChaveAtual();
        return Modulo().AssAdicionaisUsuarioRelats(cab.isEmpty() ? QStringLiteral("0") : cab, ordem);
    };
    r.nomePagina = QStringLiteral("PaginaAssAdicionaisRelats");
    r.nomeGrade = QStringLiteral("DBGrid60");
    r.nomeRetorna = QStringLiteral("BitBtn143");
    PaginaAssAdicionaisRelats = new CadastroPagina(r);
    DBGrid60 = PaginaAssAdicionaisRelats->Grade;
    SoLista(PaginaAssAdicionaisRelats);

    // Both pages share this path and differ only in the last tab name, which makes them sibling
    // tabs of PageControlTab16_4.
    const QStringList caminho{QStringLiteral("TabSheet16"), QStringLiteral("PageControlTab16"),
                              QStringLiteral("TabSheet16_4"), QStringLiteral("PageControlTab16_4")};
    AdicionaPagina(PaginaAssAdicionais, caminho + QStringList{QStringLiteral("TabSheet16_4_1")});
    AdicionaPagina(PaginaAssAdicionaisRelats, caminho + QStringList{QStringLiteral("TabSheet16_4_2")});
    // The two pages of the sets keep their tab buttons.
    auto* controle16_4 = findChild<ui::PageControl*>(QStringLiteral("PageControlTab16_4"));
    // The control is looked up after the two AdicionaPagina calls that name it in their path, and
    // is used at once, so the name must stay equal to the one in caminho.
    controle16_4->setTabsVisible(true);
    QWidget* aba16_4 = controle16_4->parentWidget();
    // The user block is placed on the tab that holds the page control, not on one of its pages, so
    // it stays in view while the user switches between sets and placements.
    GroupBoxUsuarioAssAdicionais = cadastrosapl::BlocoUsuario(aba16_4, QStringLiteral("GroupBoxUsuarioAssAdicionais"));
    auto* cabecalho = new QLabel(QStringLiteral("CADASTRO DE PERFIS DE ASSINATURAS DO USUÁRIO (chancela mecânica)"), aba16_4);
    // Positions 0 and 1 put the title first and the user block second, pushing the page control
    // below both. The cast relies on the tab having a vertical box layout.
    qobject_cast<QVBoxLayout*>(aba16_4->layout())->insertWidget(0, cabecalho);
    qobject_cast<QVBoxLayout*>(aba16_4->layout())->insertWidget(1, GroupBoxUsuarioAssAdicionais);

    for (CadastroPagina* pagina : {PaginaAssAdicionais, PaginaAssAdicionaisRelats}) {
        disconnect(pagina, &CadastroPagina::retorna, this, nullptr);
        // With escolhe cut off from this form, choosing a row on either page no longer reaches a
        // handler of the form through that signal.
        disconnect(pagina, &CadastroPagina::escolhe, this, nullptr);
    }
    connect(PaginaAssAdicionais, &CadastroPagina::retorna, this, [this] { BitBtn142Click(); });
    connect(PaginaAssAdicionaisRelats, &CadastroPagina::retorna, this, [this] { BitBtn143Click(); });
    // The page's own reaction to a double click on this grid is removed, so that the gesture only
    // opens the placements of the set.
    disconnect(DBGrid59, &QAbstractItemView::doubleClicked, PaginaAssAdicionais, nullptr);
    connect(DBGrid59, &QAbstractItemView::doubleClicked, this,
            [this] { registros::ExecutaTratando([this] { DBGrid59DblClick(); }); });
}

// ============================================================ the pages

void TFrCadastrosApl::PreparaTelaUsuariosAssina(const QString& ordem) { PaginaUsuariosAssina->PreparaTela(ordem); }
void TFrCadastrosApl::AtualizaTelaUsuariosAssina(const QString& ordem) { PaginaUsuariosAssina->AtualizaTela(ordem); }
void TFrCadastrosApl::PreparaTelaAssAdicionais(const QString& ordem) { PaginaAssAdicionais->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaAssAdicionaisRelats(const QString& ordem) {
    PaginaAssAdicionaisRelats->PreparaTela(ordem);
}

// The selected user into a page's block; false when the users grid has no row.
bool TFrCadastrosApl::PegaUsuarioAssina(QGroupBox* bloco) {
    // CodUsuarioAssina is handed over here and later read by the queries of both the profiles and
    // the sets, so this call has to come before those pages are prepared.
    return cadastrosapl::PegaUsuario(PaginaUsuarios, bloco, CodUsuarioAssina);
}

// When no user can be taken, it returns before touching the page. Otherwise the edit panel is
// hidden first, so one left open for an earlier user does not show beside the new list.
void TFrCadastrosApl::Button207Click() {
    if (!PegaUsuarioAssina(GroupBoxUsuarioAssina)) return;
    PaginaUsuariosAssina->Painel->setVisible(false);
    PreparaTelaUsuariosAssina(QString());
}

void TFrCadastrosApl::Button192Click() {
    if (!PegaUsuarioAssina(GroupBoxUsuarioAssAdicionais)) return;
    PreparaTelaAssAdicionais(QString());
}

void TFrCadastrosApl::EditaDados_OpUsuarioAss() { PaginaUsuariosAssina->EditaDados(); }

void TFrCadastrosApl::Button208Click() { PaginaUsuariosAssina->Operacao(1); }
void TFrCadastrosApl::Button209Click() { PaginaUsuariosAssina->Operacao(2); }
void TFrCadastrosApl::Button210Click() { PaginaUsuariosAssina->Operacao(3); }
void TFrCadastrosApl::Button211Click() { PaginaUsuariosAssina->Operacao(4); }
void TFrCadastrosApl::BitBtn149Click() { PaginaUsuariosAssina->Salva(); }
void TFrCadastrosApl::BitBtn148Click() { PaginaUsuariosAssina->Desiste(); }

void TFrCadastrosApl::BitBtn150Click() {
    PaginaUsuariosAssina->Libera();
    PaginaUsuarios->AtivaPagina();
}

// Ends the dialog with result 1, but only when the grid has a row to choose; on an empty grid the
// double click does nothing.
void TFrCadastrosApl::DBGrid61DblClick() {
    if (!PaginaUsuariosAssina->GradeVazia()) done(1);
}

void TFrCadastrosApl::Button212Click() {
    // Both folder paths are cleaned before they are compared, so a trailing slash makes no
    // difference: with a folder of /img/, the file /img/a.png is accepted, while /img/sub/a.png is
    // refused with a message.
    const QString pasta = Geralbrevanton::PastaImagens();
    const QString escolhido = ui::dialogs().OpenFile(
        QStringLiteral("Carrega assinatura"), pasta,
        QStringLiteral("Imagens (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;Todos (*.*)"));
    // An empty name means the dialog was cancelled; the current picture and path stay as they are.
    if (escolhido.isEmpty()) return;
    // Only a file of the images folder itself.
    if (QDir::cleanPath(QFileInfo(escolhido).absolutePath()) != QDir::cleanPath(QFileInfo(pasta).absoluteFilePath())) {
        ui::dialogs().Message(QStringLiteral("So é possível carregar imagem-assinatura a partir da pasta ") + pasta);
        return;
    }
    QImage foto;
    // leitura: the signature picture, an image file
    // leitura [QImage]: the signature picture chosen, read whole by its path
    fotoUsuarioAssina_ = foto.load(escolhido) ? foto : QImage();
    // After a failed load the kept image is null, so this call clears the preview instead of
    // leaving the former picture on display.
    MostraFotoUsuarioAssina();
    // Only the field on the panel changes here; storing the record is left to the page's Salva.
    PaginaUsuariosAssina->Edit(QStringLiteral("PATH_ASSINA"))->setText(text::TextoParaJanela(escolhido));
}

// The kept image is dropped together with the field and the label. If it stayed, the next click on
// the check box would draw it again. The image file itself is not touched.
void TFrCadastrosApl::Button213Click() {
    PaginaUsuariosAssina->Edit(QStringLiteral("PATH_ASSINA"))->clear();
    fotoUsuarioAssina_ = QImage();
    ImageUsuarioAssina->clear();
}

// Redraws the preview, then records the choice as "1" or "0", because STRETCH_ASSINA is declared
// as an integer column.
void TFrCadastrosApl::CheckBox7Click() {
    MostraFotoUsuarioAssina();
    PaginaUsuariosAssina->Edit(QStringLiteral("STRETCH_ASSINA"))
        ->setText(CheckBox7->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Draws from the image kept in memory, which is never scaled itself, so unticking the box brings
// back the original pixels. When ticked, proportions are ignored: a 354 by 200 picture becomes 177
// by 57. When unticked, a picture larger than the label is only partly visible.
void TFrCadastrosApl::MostraFotoUsuarioAssina() {
    if (fotoUsuarioAssina_.isNull()) {
        ImageUsuarioAssina->clear();
        return;
    }
    QPixmap px = QPixmap::fromImage(fotoUsuarioAssina_);
    if (CheckBox7->isChecked())
        px = px.scaled(ImageUsuarioAssina->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ImageUsuarioAssina->setPixmap(px);
}

// The placements query depends on the current set, so nothing is opened when the sets grid has no
// row.
void TFrCadastrosApl::DBGrid59DblClick() {
    if (PaginaAssAdicionais->GradeVazia()) return;
    PreparaTelaAssAdicionaisRelats(QString());
}

// Leaves both pages, the detail before the master whose key its query reads. The placements page
// is released even if no set was ever opened.
void TFrCadastrosApl::BitBtn142Click() {
    PaginaAssAdicionaisRelats->Libera();
    PaginaAssAdicionais->Libera();
    PaginaUsuarios->AtivaPagina();
}

// Goes back one level only: the placements are released while the sets page is kept as it was and
// its tab, TabSheet16_4_1, becomes active again. If the tab or its page control is not found by
// name, the active page does not change.
void TFrCadastrosApl::BitBtn143Click() {
    PaginaAssAdicionaisRelats->Libera();
    if (QWidget* aba = findChild<QWidget*>(QStringLiteral("TabSheet16_4_1")))
        if (auto* c = findChild<ui::PageControl*>(QStringLiteral("PageControlTab16_4"))) c->setActivePage(aba);
}

