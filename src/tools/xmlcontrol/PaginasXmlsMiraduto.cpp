/*
 * Fills two pages of the control window that list stored XML notes and write them to disk. The
 * constructors build the controls and wire their signals; the list methods then release the grid,
 * attach a freshly opened data source and bring their page forward. A download does not walk the
 * grid: it has dmarquivos read the rows again and hands each one to GravaXml. The first page
 * repeats the filter kept when its list was opened, while the second takes month and direction
 * from the window's controls at each click. Leaving a page releases its grid before the initial
 * page is shown.
 */
#include "tools/xmlcontrol/ControlesMiraduto.h"
#include "tools/xmlcontrol/PaginasXmlsMiraduto.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/DBMemo.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "ui/QueryModel.h"
#include "text/EscritorArquivo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace miraduto {

namespace {

using controles::Botao;
using controles::Titulo;
using controles::Liga;

// The folder below the program folder, each missing level created.
QString Pasta(const QStringList& niveis) {
    QString pasta = Rotinasgerais::DiretorioAplicacao();
    // The levels are tested from the top down, so a parent exists before its child is created.
    // With "baixa_xml" and "mes_03" the first folder is made, then the second inside it. An empty
    // list returns the program folder itself.
    for (const QString& n : niveis) {
        pasta = QDir::toNativeSeparators(pasta + QLatin1Char('/') + n);
        if (!Rotinasgerais::ExisteDiretorio(pasta)) Rotinasgerais::CriaDiretorio(pasta);
    }
    return pasta;
}

// Writes one note as "BX<n>_<key>.xml", replacing a file of that name; the
// key is cleaned first, so whatever a file's Id held the note lands in the
// folder.
void GravaXml(const QString& pasta, int n, const QString& chave, const QByteArray& texto) {
    // The number is padded, so note 7 begins with "BX00007_". Within one run it also keeps two
    // notes apart when their keys clean to the same text.
    const QString nome = QDir::toNativeSeparators(pasta + QStringLiteral("/BX") + Rotinasgerais::IntComZeros(n, 5) +
                                                  QLatin1Char('_') + ChaveComoNomeArquivo(chave) + QStringLiteral(".xml"));
    // A failed write throws out of the read callback, which ends the download at this note. The
    // files written before it stay in the folder.
    if (QString erro; !text::GravaArquivo(nome, texto + "\r\n", &erro)) throw Rotinasgerais::Erro(erro);
}

}  // namespace

// ========================================================= stored-XML list

PaginaXmlsRegistrados::PaginaXmlsRegistrados(TFrMiraduto& janela, QWidget* pagina) : QObject(&janela), w_(janela) {
    // The page object is a child of the window and the controls are children of the page widget,
    // so Qt deletes them and nothing here is freed by hand.
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Titulo(pagina, QStringLiteral("ARQUIVOS XML IMPORTADOS")));
    auto* b = new QHBoxLayout;
    BitBtn7 = Botao(pagina, "BitBtn7", QStringLiteral("&Retornar"));
    CheckBox9 = new QCheckBox(QStringLiteral("CNPJ atual"), pagina);
    CheckBox9->setObjectName(QStringLiteral("CheckBox9"));
    // Setting the state from code does not emit clicked, so the boxes can start checked without a
    // list being opened.
    CheckBox9->setChecked(true);
    CheckBox10 = new QCheckBox(QStringLiteral("ANO atual"), pagina);
    CheckBox10->setObjectName(QStringLiteral("CheckBox10"));
    CheckBox10->setChecked(true);
    Edit11 = new QLineEdit(pagina);
    Edit11->setObjectName(QStringLiteral("Edit11"));
    auto* rotulo = new QLabel(QStringLiteral("FILTRAR CHAVE"), pagina);
    rotulo->setBuddy(Edit11);
    Button15 = Botao(pagina, "Button15", QStringLiteral("Baixar"));
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn7, CheckBox9, CheckBox10, rotulo, Edit11, Button15}) b->addWidget(w);
    b->addStretch();
    l->addLayout(b);
    Label79 = new QLabel(pagina);
    Label79->setObjectName(QStringLiteral("Label79"));
    l->addWidget(Label79);
    auto* listas = new QHBoxLayout;
    DBGrid3 = new ui::DBGrid(pagina);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    MostraTextoArmazenado(DBGrid3);
    auto* r3 = new QLabel(QStringLiteral("arquivos xmls importados"), pagina);
    r3->setBuddy(DBGrid3);
    DBMemo1 = new DBMemo(pagina);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setReadOnly(true);
    auto* r1 = new QLabel(QStringLiteral("texto do arquivo"), pagina);
    r1->setBuddy(DBMemo1);
    for (auto [w, r] : {std::pair<QWidget*, QLabel*>{DBGrid3, r3}, {DBMemo1, r1}}) {
        auto* c = new QVBoxLayout;
        c->addWidget(r);
        c->addWidget(w, 1);
        listas->addLayout(c, 1);
    }
    l->addLayout(listas, 1);
    // The memo follows the grid's current row.
    connect(DBGrid3->queryModel(), &ui::QueryModel::currentRowChanged, DBMemo1, [this] { DBMemo1->Atualiza(); });
    // A click on either box lists again with an empty fragment. The text typed in Edit11 counts
    // only when Enter is pressed there.
    connect(CheckBox9, &QCheckBox::clicked, this, [this] { janela::Protege([this] { AbreXmlsRegistrados(QString()); }); });
    connect(CheckBox10, &QCheckBox::clicked, this, [this] { janela::Protege([this] { AbreXmlsRegistrados(QString()); }); });
    connect(Edit11, &QLineEdit::returnPressed, this, [this] { janela::Protege([this] { AbreXmlsRegistrados(Edit11->text()); }); });
    connect(DBGrid3, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid3DblClick(); }); });
    Liga(Button15, this, &PaginaXmlsRegistrados::Button15Click);
    Liga(BitBtn7, this, &PaginaXmlsRegistrados::BitBtn7Click);
}

void PaginaXmlsRegistrados::AbreXmlsRegistrados(const QString& fragmento) {
    // An unchecked box passes an empty string in place of the current CNPJ or year.
    const QString cnpj = CheckBox9->isChecked() ? ServicoAtual.Estab.CNPJ : QString();
    const QString ano = CheckBox10->isChecked() ? ServicoAtual.Exerc.StringAno() : QString();
    dmarquivos->LiberaGrade(DBGrid3);
    dmarquivos->LiberaMemo(DBMemo1);
    DBGrid3->setDataSource(dmarquivos->AbreCsTextosXmls2(cnpj, ano, fragmento));
    // Kept only after the list has opened, so an exception above leaves the former filter. A
    // fragment typed later without Enter does not change what the download writes.
    cnpj_ = cnpj, ano_ = ano, fragmento_ = fragmento;
    // Grid and memo share one data source, which is what lets the memo show TEXTO of the grid's
    // current row. The Atualiza call below fills it for the first row without waiting for a row
    // change.
    DBMemo1->setDataSource(DBGrid3->dataSource());
    DBMemo1->setDataField(QStringLiteral("TEXTO"));
    Label79->setText(QStringLiteral("total de registros: ") + QString::number(TFrMiraduto::QuantidadeRegistros(*DBGrid3->DataSet())));
    DBMemo1->Atualiza();
    w_.PageControl1->setActivePageIndex(5);
}

void PaginaXmlsRegistrados::Button15Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("baixar os arquivos xml's para uma pasta local"))) return;
    const QString pasta = Pasta({QStringLiteral("baixa_geral_xml")});
    // Raised before each write, so the first file is number 1 and the final value is the count of
    // files. It stays 0 when no row is read, and the closing message appears all the same.
    int n = 0;
    // The listed rows read again once, forward only: no text stays in memory.
    dmarquivos->LeTextosXmls2(cnpj_, ano_, fragmento_,
                              [&](const QString& chave, const QByteArray& texto) { GravaXml(pasta, ++n, chave, texto); });
    // Reached only when each note was written. After an exception both fields still describe the
    // previous download.
    PastaBaixada = pasta;
    ArquivosBaixados = n;
    ui::ShowMessage(QStringLiteral("operação concluída. arquivos estão na pasta ") + pasta);
}

void PaginaXmlsRegistrados::BitBtn7Click() {
    dmarquivos->LiberaGrade(DBGrid3);
    dmarquivos->LiberaMemo(DBMemo1);
    DBMemo1->clear();
    w_.MostraPaginaInicial();
}

void PaginaXmlsRegistrados::DBGrid3DblClick() {
    fb::Query* q = DBGrid3->DataSet();
    // The null test must come first because the later ones use q. A double click does nothing
    // without a current row or before the viewer exists. This list carries the note's text, so the
    // viewer gets it directly.
    if (!q || !q->Active() || q->IsEmpty() || q->Eof() || !FrExibeNfe) return;
    FrExibeNfe->ExibeTexto(TextoArmazenado(*q));
}

// ============================================================ month list

PaginaBaixaXmlsMes::PaginaBaixaXmlsMes(TFrMiraduto& janela, QWidget* pagina) : QObject(&janela), w_(janela) {
    // No data is read here; the grid stays empty until ExibeXmlsMes is called.
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Titulo(pagina, QStringLiteral("ARQUIVOS XML SELECIONADOS A SEREM BAIXADOS")));
    auto* b = new QHBoxLayout;
    BitBtn23 = Botao(pagina, "BitBtn23", QStringLiteral("&Retornar"));
    BitBtn24 = Botao(pagina, "BitBtn24", QStringLiteral("BAIXAR"));
    b->addWidget(BitBtn23);
    b->addWidget(BitBtn24);
    b->addStretch();
    l->addLayout(b);
    DBGrid14 = new ui::DBGrid(pagina);
    DBGrid14->setObjectName(QStringLiteral("DBGrid14"));
    auto* r = new QLabel(QStringLiteral("arquivos xml do mês"), pagina);
    r->setBuddy(DBGrid14);
    l->addWidget(r);
    l->addWidget(DBGrid14, 1);
    connect(DBGrid14, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid14DblClick(); }); });
    Liga(BitBtn24, this, &PaginaBaixaXmlsMes::BitBtn24Click);
    Liga(BitBtn23, this, &PaginaBaixaXmlsMes::BitBtn23Click);
}

void PaginaBaixaXmlsMes::ExibeXmlsMes() {
    // The combo index is itself the month number. Index 0 and -1, Qt's value for no selection, are
    // both refused, and index 3 is passed on as "3".
    const int mes = w_.ComboBox2->currentIndex();
    if (mes < 1) {
        ui::ShowMessage(QStringLiteral("selecione o mes"));
        return;
    }
    dmarquivos->LiberaGrade(DBGrid14);
    const QString m = QString::number(mes);
    // A checked CheckBox15 selects the notes received; otherwise the notes issued are listed. The
    // download below uses the same test.
    DBGrid14->setDataSource(w_.CheckBox15->isChecked() ? dmarquivos->AbreCsXmlsDestMes(m) : dmarquivos->AbreCsXmlsEmitMes(m));
    w_.PageControl1->setActivePageIndex(9);
}

void PaginaBaixaXmlsMes::BitBtn24Click() {
    // Read again from the first page instead of being remembered from the list, so the download
    // follows whatever those controls hold now.
    const int mes = w_.ComboBox2->currentIndex();
    if (mes < 1) {
        ui::ShowMessage(QStringLiteral("selecione o mes"));
        return;
    }
    const bool entradas = w_.CheckBox15->isChecked();
    // For month 3 of 2024, received, the folder ends in "ano_2024", "mes_03", "ENTRADAS". Only the
    // folder name has the leading zero; the query gets "3".
    const QString pasta = Pasta({QStringLiteral("baixa_xml"), ServicoAtual.Estab.CNPJ,
                                 QStringLiteral("ano_") + ServicoAtual.Exerc.StringAno(),
                                 QStringLiteral("mes_") + Rotinasgerais::IntComZeros(mes, 2),
                                 entradas ? QStringLiteral("ENTRADAS") : QStringLiteral("SAIDAS")});
    // Numbering restarts at 1 in each run and the folder is not emptied first. A repeated run
    // replaces files whose number and key match and leaves the others there.
    int n = 0;
    dmarquivos->LeXmlsMes(entradas, QString::number(mes),
                          [&](const QString& chave, const QByteArray& texto) { GravaXml(pasta, ++n, chave, texto); });
    PastaBaixada = pasta;
    ArquivosBaixados = n;
    ui::ShowMessage(QStringLiteral("operação concluída. arquivos estão na pasta ") + pasta);
}

void PaginaBaixaXmlsMes::BitBtn23Click() {
    dmarquivos->LiberaGrade(DBGrid14);
    w_.MostraPaginaInicial();
}

void PaginaBaixaXmlsMes::DBGrid14DblClick() {
    fb::Query* q = DBGrid14->DataSet();
    // The same guards as on the other page, needed before the current row's key is read. The key
    // is trimmed so that surrounding blanks do not enter the lookup.
    if (!q || !q->Active() || q->IsEmpty() || q->Eof() || !FrExibeNfe) return;
    // The list leaves the text out; the viewer reads the stored row.
    FrExibeNfe->ExibeChave(std::as_const(*q).FieldByName(QStringLiteral("CHAVE")).AsString().trimmed());
}

}  // namespace miraduto
