/*
 * Turns stored XML bytes into readable text and shows it in two modal windows. In TFrExibeNfe a
 * key or a ready text goes through a Prepara step, which clears the window before it fills it, and
 * then through Mostra, which runs the modal loop. TFrConsultas builds four grid pages and pairs
 * page, grid and query through Abre; Consulta adds the modal loop and hands the query back
 * afterwards. Both windows lean on the shared dmarquivos module, which must exist before a lookup
 * by key or a grouped view is opened.
 */
#include "tools/xmlcontrol/TFrExibeNfe.h"

#include "fb/Query.h"
#include "common/Rotinasgerais.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/QueryModel.h"
#include "xml/LeituraXml.h"
#include "text/TextoNaJanela.h"

#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace miraduto {

// Both pointers start null, so a caller has to see that a window has been assigned before using
// them.
TFrExibeNfe* FrExibeNfe = nullptr;
TFrConsultas* FrConsultas = nullptr;

// Works on the bytes the XML layer has prepared for its parser, so the text shown matches what
// would be parsed. Those bytes are either UTF-16 with a byte order mark or taken as UTF-8; empty
// input gives an empty text. The encoding and the warning are output arguments the call needs, and
// neither is passed on.
QString TextoDoXml(const QByteArray& bytes) {
    pugi::xml_encoding codificacao;
    QString aviso;
    const QByteArray dados = xml::BytesParaParser(bytes, codificacao, aviso);
    if (dados.startsWith("\xFF\xFE") || dados.startsWith("\xFE\xFF")) {
        // The byte order mark settles the byte order: FF FE 3C 00 and FE FF 00 3C both decode to
        // "<". Stateless makes the decoder treat the array as complete, so a cut-off last unit is
        // not held back for a further call.
        auto decodifica = QStringDecoder(QStringConverter::Utf16, QStringConverter::Flag::Stateless);
        return decodifica(dados);
    }
    QString texto = QString::fromUtf8(dados);
    // A byte order mark left in the text would stand unseen before the first "<" and upset
    // comparisons and copies.
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    return texto;
}

// A document's text in its read-only box: whole when the box holds it (its
// lines unwrapped when wider than a window's), else in part.
namespace {
void MostraXml(QPlainTextEdit* memo, const QString& texto) {
    // The read-only state is set after the text goes in, so the box ends up locked whatever the
    // call before it left.
    ui::PoeTextoEditavel(memo, texto);
    memo->setReadOnly(true);
}
}  // namespace

QString TextoArmazenado(const fb::Query& q) { return TextoArmazenado(q.FieldByName(QStringLiteral("TEXTO"))); }

// Takes the raw bytes, not a string, because the encoding is decided by the document itself.
QString TextoArmazenado(const fb::Field& texto) { return TextoDoXml(texto.AsBytes()); }

// Installs a converter on the grid's model, which must already exist. The lambda captures nothing,
// so it stays valid for as long as the model keeps it.
void MostraTextoArmazenado(ui::DBGrid* grade) {
    grade->queryModel()->setFieldText(QStringLiteral("TEXTO"), [](const fb::Field& f) { return TextoArmazenado(f); });
}

namespace {

// Adds one caption and value row to the form and returns the value label, which starts empty. Its
// text can be selected with the mouse, so a key or CNPJ can be copied.
QLabel* Valor(QFormLayout* f, QWidget* pai, const QString& rotulo, const char* nome) {
    auto* r = new QLabel(rotulo, pai);
    auto* v = new QLabel(pai);
    v->setObjectName(QLatin1String(nome));
    v->setTextInteractionFlags(Qt::TextSelectableByMouse);
    r->setBuddy(v);
    f->addRow(r, v);
    return v;
}

// Makes a titled box and points f at the box's new form. Valor calls that follow add to that form,
// so the rows of one group must be added before the next Grupo call.
QGroupBox* Grupo(QWidget* pai, const QString& titulo, QFormLayout*& f) {
    auto* g = new QGroupBox(titulo, pai);
    f = new QFormLayout(g);
    return g;
}

}  // namespace

TFrExibeNfe::TFrExibeNfe(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrExibeNfe"));
    setWindowState(Qt::WindowMaximized);
    auto* l = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("EXIBE DETALHES DE UMA ARQUIVOS XML - NFe"), this);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    BitBtn1 = new QPushButton(QStringLiteral("&Retornar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // In a dialog, a push button is an auto-default one unless told otherwise, and Enter would
    // then close the window.
    BitBtn1->setAutoDefault(false);
    barra->addWidget(BitBtn1);
    barra->addWidget(titulo, 1);
    l->addLayout(barra);

    auto* painel = new QHBoxLayout;
    QFormLayout* f = nullptr;
    QGroupBox* g1 = Grupo(this, QStringLiteral(" EMITENTE "), f);
    LbCnpjEmit = Valor(f, g1, QStringLiteral("CNPJ:"), "LbCnpjEmit");
    LbNomeEmit = Valor(f, g1, QStringLiteral("NOME:"), "LbNomeEmit");
    LbMunicipioEmit = Valor(f, g1, QStringLiteral("MUNICIPIO:"), "LbMunicipioEmit");
    QGroupBox* g2 = Grupo(this, QStringLiteral(" DESTINATÁRIO / REMETENTE "), f);
    LbCnpjDest = Valor(f, g2, QStringLiteral("CNPJ:"), "LbCnpjDest");
    LbNomeDest = Valor(f, g2, QStringLiteral("NOME:"), "LbNomeDest");
    LbMunicipioDest = Valor(f, g2, QStringLiteral("MUNICIPIO:"), "LbMunicipioDest");
    QGroupBox* g3 = Grupo(this, QStringLiteral(" OUTROS DADOS "), f);
    LbDataEmissao = Valor(f, g3, QStringLiteral("DATA DE EMISSÃO"), "LbDataEmissao");
    LbNumero = Valor(f, g3, QStringLiteral("NUMERO:"), "LbNumero");
    LbTipoNota = Valor(f, g3, QStringLiteral("TIPO DE NOTA:"), "LbTipoNota");
    LbFinalidade = Valor(f, g3, QStringLiteral("FINALIDADE:"), "LbFinalidade");
    LbVersao = Valor(f, g3, QStringLiteral("VERSÃO:"), "LbVersao");
    LbAno = Valor(f, g3, QStringLiteral("ANO:"), "LbAno");
    LbMes = Valor(f, g3, QStringLiteral("MÊS:"), "LbMes");
    LbChave = Valor(f, g3, QStringLiteral("CHAVE:"), "LbChave");
    LbChave2 = Valor(f, g3, QStringLiteral("CHAVE2:"), "LbChave2");
    painel->addWidget(g1);
    painel->addWidget(g2);
    painel->addWidget(g3, 1);
    l->addLayout(painel);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->addWidget(Memo1, 1);

    // Esc reaches reject() as the cancel button's press.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

// Empties the text and every value label. Both Prepara methods call it first, since otherwise
// values of the note shown before would stand beside the new text.
void TFrExibeNfe::LimpaCampos() {
    Memo1->clear();
    for (QLabel* v : {LbCnpjEmit, LbNomeEmit, LbMunicipioEmit, LbCnpjDest, LbNomeDest, LbMunicipioDest, LbDataEmissao,
                      LbNumero, LbTipoNota, LbFinalidade, LbVersao, LbAno, LbMes, LbChave, LbChave2})
        v->clear();
}

// The record is fetched before anything is cleared, so a lookup that throws leaves the earlier
// note on view.
void TFrExibeNfe::PreparaChave(const QString& chave) {
    setWindowTitle(Rotinasgerais::TextoVersao());
    Registro = dmarquivos->ObtemDadosTextoXml(chave);
    LimpaCampos();
    MostraXml(Memo1, TextoDoXml(Registro.TEXTO));
    LbCnpjEmit->setText(text::TextoParaJanela(Registro.CNPJ_EMIT));
    LbCnpjDest->setText(text::TextoParaJanela(Registro.CNPJ_DEST));
    // Day and month are padded here: 5 March 2024 shows as 05/03/2024, while the month label below
    // shows a plain 3.
    LbDataEmissao->setText(text::TextoParaJanela(Registro.DataEmissao().toString(QStringLiteral("dd/MM/yyyy"))));
    LbAno->setText(QString::number(Registro.ANO_EMISSAO));
    LbMes->setText(QString::number(Registro.MES_EMISSAO));
    LbChave->setText(text::TextoParaJanela(Registro.CHAVE));
    LbChave2->setText(text::TextoParaJanela(Registro.CHAVE2));
}

// Takes text that is already decoded. Registro is not touched, so after an earlier PreparaChave it
// still holds that note's record.
void TFrExibeNfe::PreparaTexto(const QString& texto) {
    setWindowTitle(Rotinasgerais::TextoVersao());
    LimpaCampos();
    MostraXml(Memo1, texto);
}

// Runs once the window is filled, and returns only when the modal loop or its replacement ends.
// The dialog's result is not used.
void TFrExibeNfe::Mostra() {
    if (AbreArmazem) AbreArmazem();
    if (MostraModal)
        MostraModal();
    else
        exec();
}

void TFrExibeNfe::Execute(const QString& chave) {
    PreparaChave(chave);
    Mostra();
}

void TFrExibeNfe::ExecuteTexto(const QString& texto) {
    PreparaTexto(texto);
    Mostra();
}

// ----------------------------------------------------------------- TFrConsultas

TFrConsultas::TFrConsultas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrConsultas"));
    setWindowState(Qt::WindowMaximized);
    auto* l = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    l->addWidget(PageControl1);
    // Titles and grids are matched by position: i = 2 gives TabSheet3, BitBtn3, DBGrid3 and page
    // index 2. The four Abre methods count on this order.
    const char* titulos[] = {"Xml Agrupado Emit Dest", "Xml Agrupado Dest Emit", "Xml Agrupado Dest", "Xml Agrupado Emit"};
    // Holds the addresses of the members, so the loop can store each new grid in its own field.
    ui::DBGrid** grades[] = {&DBGrid1, &DBGrid2, &DBGrid3, &DBGrid4};
    for (int i = 0; i < 4; ++i) {
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        auto* lp = new QVBoxLayout(pagina);
        auto* barra = new QHBoxLayout;
        auto* retorna = new QPushButton(QStringLiteral("&Retorna"), pagina);
        retorna->setObjectName(QStringLiteral("BitBtn%1").arg(i + 1));
        retorna->setAutoDefault(false);
        auto* titulo = new QLabel(QLatin1String(titulos[i]), pagina);
        QFont negrito = titulo->font();
        negrito.setBold(true);
        titulo->setFont(negrito);
        barra->addWidget(retorna);
        barra->addWidget(titulo, 1);
        lp->addLayout(barra);
        auto* grade = new ui::DBGrid(pagina);
        grade->setObjectName(QStringLiteral("DBGrid%1").arg(i + 1));
        titulo->setBuddy(grade);
        lp->addWidget(grade, 1);
        *grades[i] = grade;
        PageControl1->addPage(pagina, QLatin1String(titulos[i]));
        connect(retorna, &QPushButton::clicked, this, &QDialog::reject);
        // A double click closes the window with OK; nothing is read.
        connect(grade, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    }
    Rotinasgerais::EscondeAbas(PageControl1);
}

// The grid lets go of its old query before the new one is requested. The page is switched last, so
// a query that throws leaves the current page in front.
void TFrConsultas::Abre(int pagina, ui::DBGrid* grade, const std::function<ui::DataSource*(Tdmarquivos&)>& consulta) {
    dmarquivos->LiberaGrade(grade);
    grade->setDataSource(consulta(*dmarquivos));
    // Needs the data source in place, because the columns to be limited come from it.
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, 200);
    PageControl1->setActivePageIndex(pagina);
}

void TFrConsultas::Consulta(int pagina, ui::DBGrid* grade,
                            const std::function<ui::DataSource*(Tdmarquivos&)>& consulta) {
    Abre(pagina, grade, consulta);
    // A local guard, so the query goes back when the modal loop ends and also when it throws. The
    // null test covers a module that is gone by the time the window closes.
    struct Devolve {
        ui::DBGrid* g;
        ~Devolve() {
            if (dmarquivos) dmarquivos->LiberaGrade(g);
        }
    } devolve{grade};
    if (MostraModal)
        MostraModal();
    else
        exec();
}

// The Abre methods return at once and leave the query with the grid until its next release.
// Capturing ordem by reference is sound because Abre calls the lambda before it returns.
void TFrConsultas::AbreXmlAgrupadoEmitDest(const QString& ordem) {
    Abre(0, DBGrid1, [&](Tdmarquivos& m) { return m.CsXmlAgrupadoEmitDest(ordem); });
}
void TFrConsultas::AbreXmlAgrupadoDestEmit(const QString& ordem) {
    Abre(1, DBGrid2, [&](Tdmarquivos& m) { return m.CsXmlAgrupadoDestEmit(ordem); });
}
void TFrConsultas::AbreXmlAgrupadoDest(const QString& ordem) {
    Abre(2, DBGrid3, [&](Tdmarquivos& m) { return m.CsXmlAgrupadoDest(ordem); });
}
void TFrConsultas::AbreXmlAgrupadoEmit(const QString& ordem) {
    Abre(3, DBGrid4, [&](Tdmarquivos& m) { return m.CsXmlAgrupadoEmit(ordem); });
}

// The modal entry passes no order text, so the view keeps its own order. Page index and grid must
// be the same pair as in the matching Abre method.
void TFrConsultas::ConsultaXmlAgrupadoEmitDest() {
    Consulta(0, DBGrid1, [](Tdmarquivos& m) { return m.CsXmlAgrupadoEmitDest(); });
}
void TFrConsultas::ConsultaXmlAgrupadoDestEmit() {
    Consulta(1, DBGrid2, [](Tdmarquivos& m) { return m.CsXmlAgrupadoDestEmit(); });
}
void TFrConsultas::ConsultaXmlAgrupadoDest() {
    Consulta(2, DBGrid3, [](Tdmarquivos& m) { return m.CsXmlAgrupadoDest(); });
}
void TFrConsultas::ConsultaXmlAgrupadoEmit() {
    Consulta(3, DBGrid4, [](Tdmarquivos& m) { return m.CsXmlAgrupadoEmit(); });
}

}  // namespace miraduto
