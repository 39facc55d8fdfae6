/*
 * Builds four dialogs wholly in code, each constructor making its widgets, layouts and
 * connections. The database-kind dialog is the one that hands back a value: a fixed list of names
 * becomes radio buttons, the position of a name becomes the id of its button, and that id is what
 * the caller gets. The other three leave their lists and text boxes empty and public, to be filled
 * from outside. The structure and text windows take Esc twice, through a window shortcut and
 * through their key handlers, and both routes end the same way.
 */
#include "tools/structure/shell/TFrDlgTipoDb.h"

#include <QButtonGroup>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace pranchelo {

// The constructors below do not set these pointers, so making a window does not by itself make it
// reachable here. Code that goes through one of them has to allow for null.
TFrDlgTipoDb* FrDlgTipoDb = nullptr;
TFrInformaPranchelo* FrInformaPranchelo = nullptr;
TFrExibeMensEstrut* FrExibeMensEstrut = nullptr;
TFrExibeTexto* FrExibeTexto = nullptr;

namespace {

// Esc closes the window before the focused control sees the key.
void EscFecha(QDialog* janela, std::function<void()> fecha) {
    // The shortcut is a child of the window and goes with it, so nobody has to keep or delete the
    // pointer.
    auto* atalho = new QShortcut(QKeySequence(Qt::Key_Escape), janela);
    atalho->setContext(Qt::WindowShortcut);
    // Naming the window as the receiver ties the callback to its life: the functions passed in
    // capture this, and must not run once the window is gone.
    QObject::connect(atalho, &QShortcut::activated, janela, std::move(fecha));
}

}  // namespace

// ------------------------------------------------------------ TFrDlgTipoDb

const QStringList& TiposBancoDeDados() {
    // The position of a name here is the value Execute returns: "DBase" is 0, "MySql" is 4 and
    // "Texto Tamanho Fixo" is 8. A name put in the middle would shift the number of each one after
    // it, so a new kind belongs at the end. The list is built on the first call and lives until
    // the program ends, which is why a reference can be handed out.
    static const QStringList tipos = {
        QStringLiteral("DBase"),     QStringLiteral("Paradox"),          QStringLiteral("Interbase"),
        QStringLiteral("MsAccess"),  QStringLiteral("MySql"),            QStringLiteral("Postgree"),
        QStringLiteral("SqlServer"), QStringLiteral("Texto Delimitado"), QStringLiteral("Texto Tamanho Fixo")};
    return tipos;
}

TFrDlgTipoDb::TFrDlgTipoDb(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrDlgTipoDb"));
    setWindowTitle(QStringLiteral("Tipo de Banco de Dados"));
    auto* layout = new QVBoxLayout(this);
    RadioGroup1 = new QGroupBox(QStringLiteral("Escolha Uma das Opções Abaixo"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* opcoes = new QVBoxLayout(RadioGroup1);
    // The group box only frames the buttons; the group is what keeps one choice at a time and
    // answers with its id.
    Escolhas = new QButtonGroup(this);
    const QStringList& tipos = TiposBancoDeDados();
    for (int i = 0; i < tipos.size(); ++i) {
        auto* r = new QRadioButton(tipos[i], RadioGroup1);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        // The id is given explicitly because QButtonGroup otherwise hands out negative ids of its
        // own, from -2 downwards, and checkedId() would no longer match the list.
        Escolhas->addButton(r, i);
        opcoes->addWidget(r);
    }
    // One button is checked from the start, and an exclusive group does not let its checked button
    // be cleared. ItemIndex is therefore a real position, 0 to 8, which leaves -1 free to mean
    // "not confirmed" in Execute.
    Escolhas->button(0)->setChecked(true);
    layout->addWidget(RadioGroup1);

    auto* barra = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("Confirma&r"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Enter pressed on a radio button confirms the dialog.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("&Cancelar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    barra->addStretch();
    barra->addWidget(BitBtn1);
    barra->addWidget(BitBtn2);
    layout->addLayout(barra);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    MostraModal = [this] { return exec(); };
}

int TFrDlgTipoDb::ItemIndex() const { return Escolhas->checkedId(); }

// An index with no button, such as -1 or 9, leaves the present choice as it is, so a -1 from
// Execute can be passed back without harm to it.
void TFrDlgTipoDb::setItemIndex(int i) {
    if (QAbstractButton* b = Escolhas->button(i)) b->setChecked(true);
}

// Whatever stands in for MostraModal must return QDialog::Accepted for the choice to count.
// Cancelling does not put the buttons back: if the user clicks "Paradox" and cancels, the result
// is -1, but ItemIndex is 1 and the next showing opens on it.
int TFrDlgTipoDb::Execute() {
    if (MostraModal() != QDialog::Accepted) return -1;
    return ItemIndex();
}

// ----------------------------------------------------- TFrInformaPranchelo

TFrInformaPranchelo::TFrInformaPranchelo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrInformaPranchelo"));
    setWindowTitle(QStringLiteral("Informação"));
    // The selector keeps this rule to the dialog itself; the label and the text box carry their
    // own colours.
    setStyleSheet(QStringLiteral("QDialog { background: black; }"));
    auto* layout = new QVBoxLayout(this);
    // Without margins the label band and the footer reach the window's edges; the text box gets
    // its side space from the row it sits in.
    layout->setContentsMargins(0, 0, 0, 0);

    Label1 = new QLabel(QStringLiteral("ATENÇÃO  ----> Mudou:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFixedHeight(50);
    Label1->setStyleSheet(QStringLiteral("color: yellow; background: black; font-weight: bold; font-size: 24px;"));
    layout->addWidget(Label1);

    auto* meio = new QHBoxLayout;
    meio->setContentsMargins(40, 0, 40, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setStyleSheet(QStringLiteral("color: yellow; background: black; font-weight: bold; font-size: 13px;"));
    Label1->setBuddy(Memo1);
    meio->addWidget(Memo1);
    // The stretch of 1 gives the text box the height left between the fixed label (50) and the
    // fixed footer (81) when the window grows.
    layout->addLayout(meio, 1);

    auto* rodape = new QFrame(this);
    rodape->setObjectName(QStringLiteral("Panel1"));
    rodape->setFixedHeight(81);
    auto* barra = new QHBoxLayout(rodape);
    BitBtn1 = new QPushButton(QStringLiteral("&Ok"), rodape);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("&Cancela"), rodape);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    barra->addStretch();
    barra->addWidget(BitBtn1);
    barra->addWidget(BitBtn2);
    barra->addStretch();
    layout->addWidget(rodape);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // One entry per paragraph, with an empty entry as the blank line between them. This list also
    // ends in an empty entry, six in all, while Lista2 ends in text. Neither is put into Memo1
    // here.
    Lista1 << QStringLiteral(
                  "Em razão da inclusão de outras categorias de produtos na mesma situação de peças para veículos, "
                  "passou a ser obrigatório informar o código do produto na primeira coluna da planilha de cálculo, "
                  "a partir do qual o sistema obtém a \"ALÍQUOTA\", o \"MVA\", a \"REDUÇÃO DA BASE DE CÁLCULO\" e "
                  "o \"VALOR DE PAUTA\".")
           << QString()
           << QStringLiteral(
                  "Novos produtos são acrescentados pelo botão \"[PRODUTOS]\" da janela inicial ou pela tecla "
                  "\"[+]\" na coluna PRODUTO.")
           << QString()
           << QStringLiteral("O mecanismo evita também o esquecimento do MVA e da alíquota.") << QString();
    Lista2 << QStringLiteral(
                  "Faltou o codigo do produto, que passou a ser obrigatória em razão da existência de outros "
                  "produtos antecipados da mesma forma de peças para veículos porém com alíquota e/ou mva "
                  "diferente(s)")
           << QString() << QStringLiteral("O código do produto é informado na coluna \"[PRODUTO]\".") << QString()
           << QStringLiteral("A tecla \"[+]\" abre a janela de produtos.") << QString()
           << QStringLiteral("Cadastre o produto antes de informar o cálculo.") << QString()
           << QStringLiteral(
                  "Clique na tecla [ESC] caso queira desistir da operação de digitção do cálculo para o qual não "
                  "foi informado um código de produto");
}

// ------------------------------------------------------ TFrExibeMensEstrut

TFrExibeMensEstrut::TFrExibeMensEstrut(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrExibeMensEstrut"));
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("&Close"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    topo->addWidget(BitBtn1);
    topo->addStretch();
    layout->addLayout(topo);
    // The cancel button closes with the OK result.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto* lado = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    auto* rotulo1 = new QLabel(QStringLiteral("Estrutura Encontrada"), this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    rotulo1->setBuddy(ListBox1);
    esquerda->addWidget(rotulo1);
    esquerda->addWidget(ListBox1);
    auto* caixa1 = new QWidget(this);
    caixa1->setLayout(esquerda);
    // A layout cannot be given a fixed width, so the left column is wrapped in a widget. Setting
    // the layout on it also moves the label and list, made as children of the dialog, under that
    // widget. The right column takes the remaining width.
    caixa1->setFixedWidth(313);
    auto* direita = new QVBoxLayout;
    auto* rotulo2 = new QLabel(QStringLiteral("Estrutura Esperada"), this);
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    rotulo2->setBuddy(ListBox2);
    direita->addWidget(rotulo2);
    direita->addWidget(ListBox2);
    lado->addWidget(caixa1);
    lado->addSpacing(40);
    lado->addLayout(direita, 1);
    layout->addLayout(lado, 1);
    // close() on a visible QDialog ends in reject(), so Esc gives the Rejected result while the
    // button gives Accepted.
    EscFecha(this, [this] { close(); });
}

// Catches an Esc that arrives as a plain key event, as when one is sent straight to the window. A
// key the shortcut has taken does not come here as well.
void TFrExibeMensEstrut::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ----------------------------------------------------------- TFrExibeTexto

TFrExibeTexto::TFrExibeTexto(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrExibeTexto"));
    resize(928, 491);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* topo = new QFrame(this);
    topo->setObjectName(QStringLiteral("Panel1"));
    topo->setFixedHeight(41);
    auto* barra = new QHBoxLayout(topo);
    auto* rotulo = new QLabel(QStringLiteral("&Texto"), topo);
    // The way back, as the other windows have it.
    auto* retornar = new QPushButton(QStringLiteral("&Retornar"), topo);
    retornar->setObjectName(QStringLiteral("BitBtnRetornar"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then close the
    // window.
    retornar->setAutoDefault(false);
    connect(retornar, &QPushButton::clicked, this, &QDialog::reject);
    barra->addWidget(retornar);
    barra->addWidget(rotulo);
    barra->addStretch();
    layout->addWidget(topo);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // The buddy makes Alt+T move the focus to the text box, so it can be set only once Memo1
    // exists.
    rotulo->setBuddy(Memo1);
    // Each line of the text stays on one row, and long ones are reached with the horizontal bar.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(Memo1, 1);
    EscFecha(this, [this] { reject(); });
}

// Esc ends in reject() here too, like the button, so a modal showing gives Rejected by either way
// out.
void TFrExibeTexto::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace pranchelo
