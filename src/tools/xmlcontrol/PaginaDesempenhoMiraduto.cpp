/*
 * Builds the two-page work-performance tab and runs its queries. ConsultaDesempenho fills the
 * comparison grid from the CNPJ and year of the global ServicoAtual, and a double click copies the
 * current row into the nine summary labels and hands its CNPJ, year and month to
 * DetalheDesempenho, which loads its own lists. The return button of the detail page releases
 * lists there and goes back to the comparison, whose grid keeps its query. Both exports read that
 * same grid query and share the one save dialog of dmarquivos. User actions arrive through the
 * signal connections made at the end of the constructor.
 */
#include "tools/xmlcontrol/ControlesMiraduto.h"
#include "tools/xmlcontrol/PaginaDesempenhoMiraduto.h"

#include "common/ExportaHtmlLinhas.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/PaginaDivergenciasMiraduto.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace miraduto {

namespace {

using controles::Botao;
using controles::Titulo;
using controles::Liga;

// Trims the value so that neither the labels nor the CNPJ, year and month passed on to Abre carry
// surrounding blanks. The name goes through QLatin1String, so it has to be plain Latin-1.
QString Campo(const fb::Query& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString().trimmed(); }

}  // namespace

// The window is the QObject parent and therefore deletes this page object; w_ is a plain reference
// to that same window. The widgets are built first and the signals connected last, so setting the
// initial check marks cannot start a query.
PaginaDesempenho::PaginaDesempenho(TFrMiraduto& janela, QWidget* pagina) : QObject(&janela), w_(janela) {
    auto* l = new QVBoxLayout(pagina);
    PageControlTab4 = new ui::PageControl(pagina);
    PageControlTab4->setObjectName(QStringLiteral("PageControlTab4"));
    l->addWidget(PageControlTab4);

    auto* s1 = new QWidget;
    s1->setObjectName(QStringLiteral("TabSheet4_1"));
    auto* l1 = new QVBoxLayout(s1);
    l1->addWidget(Titulo(s1, QStringLiteral("DESEMPENHO DO TRABALHO DE BAIXA DO XML - NFe")));
    auto* b1 = new QHBoxLayout;
    BitBtn5 = Botao(s1, "BitBtn5", QStringLiteral("&Retornar"));
    CheckBox3 = new QCheckBox(QStringLiteral("cnpj atual"), s1);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox3->setChecked(true);
    CheckBox4 = new QCheckBox(QStringLiteral("ano atual"), s1);
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    CheckBox4->setChecked(true);
    Button17 = Botao(s1, "Button17", QStringLiteral("Exporta SVC"));
    Button19 = Botao(s1, "Button19", QStringLiteral("Exporta HTML"));
    // The list type is spelled out because the pointers have different classes, and a bare braced
    // list would not deduce a common QWidget* type.
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn5, CheckBox3, CheckBox4, Button17, Button19}) b1->addWidget(w);
    b1->addStretch();
    l1->addLayout(b1);
    DBGrid5 = new ui::DBGrid(s1);
    DBGrid5->setObjectName(QStringLiteral("DBGrid5"));
    auto* r5 = new QLabel(QStringLiteral("Duplo clique na linha abaixo para ver os detalhes da nota"), s1);
    r5->setBuddy(DBGrid5);
    l1->addWidget(r5);
    l1->addWidget(DBGrid5, 1);
    PageControlTab4->addPage(s1, s1->objectName());

    auto* s2 = new QWidget;
    s2->setObjectName(QStringLiteral("TabSheet4_2"));
    auto* l2 = new QVBoxLayout(s2);
    l2->addWidget(Titulo(s2, QStringLiteral("NOTAS ELETRONICAS DO CNPJ / ANO / MES ")));
    BitBtn13 = Botao(s2, "BitBtn13", QStringLiteral("&Retornar"));
    l2->addWidget(BitBtn13);
    auto* g = new QGroupBox(QStringLiteral(" DADOS GLOBAIS "), s2);
    auto* lg = new QGridLayout(g);
    // These captions, the Valores array and the colunas array in DBGrid5DblClick are parallel:
    // position i means the same figure in all three. Adding or moving a figure means changing all
    // of them, the two loop limits of 9 and the array size in the header.
    const char* const legendas[] = {"CNPJ:", "ANO/MÊS", "QTE.EMIT.", "QTE. DEST", "QTE.TOTAL",
                                    "QTE.CHAVES REGS", "QTE.CHAVES SEFAZ", "DIF.A-B", "DIF.A-C"};
    for (int i = 0; i < 9; ++i) {
        Valores[i] = new QLabel(g);
        Valores[i]->setObjectName(QStringLiteral("LabelDesempenho%1").arg(i));
        // fromUtf8 is needed here because one caption holds an accented letter, which a Latin-1
        // conversion would garble.
        auto* legenda = new QLabel(QString::fromUtf8(legendas[i]), g);
        legenda->setBuddy(Valores[i]);
        lg->addWidget(legenda, 0, i);
        lg->addWidget(Valores[i], 1, i);
    }
    l2->addWidget(g);
    // Passes the address of Agora, not a copy, so a clock assigned to Agora later also dates the
    // exports of the detail page.
    Detalhe = new DetalheDesempenho(this, s2, l2, &Agora);
    PageControlTab4->addPage(s2, s2->objectName());
    Rotinasgerais::EscondeAbas(PageControlTab4);

    // clicked is emitted for user actions and not by setChecked, so code can change these boxes
    // without running the query again.
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { janela::Protege([this] { ConsultaDesempenho(); }); });
    connect(CheckBox4, &QCheckBox::clicked, this, [this] { janela::Protege([this] { ConsultaDesempenho(); }); });
    connect(DBGrid5, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid5DblClick(); }); });
    Liga(BitBtn5, this, &PaginaDesempenho::BitBtn5Click);
    Liga(Button17, this, &PaginaDesempenho::Button17Click);
    Liga(Button19, this, &PaginaDesempenho::Button19Click);
    Liga(BitBtn13, this, &PaginaDesempenho::BitBtn13Click);
}

// Follows the inner page in front: index 1 is the detail page, and any other index answers with
// the button of the comparison.
QPushButton* PaginaDesempenho::Retorno() const { return PageControlTab4->ActivePageIndex() == 1 ? BitBtn13 : BitBtn5; }

// Serves both as the way into the page and as the refresh after a box is clicked, which is why it
// also brings the page to the front. An unchecked box passes an empty string in place of the CNPJ
// or year. The grid is released before the new query is requested.
void PaginaDesempenho::ConsultaDesempenho() {
    dmarquivos->LiberaGrade(DBGrid5);
    const QString cnpj = CheckBox3->isChecked() ? Rotinasgerais::SoDigitos(ServicoAtual.Estab.CNPJ) : QString();
    const QString ano = CheckBox4->isChecked() ? ServicoAtual.Exerc.StringAno() : QString();
    DBGrid5->setDataSource(dmarquivos->CsResumoXmlRegs(cnpj, ano));
    w_.PageControl1->setActivePageIndex(3);
    PageControlTab4->setActivePageIndex(0);
}

void PaginaDesempenho::BitBtn5Click() { w_.MostraPaginaInicial(); }

void PaginaDesempenho::DBGrid5DblClick() {
    fb::Query* q = DBGrid5->DataSet();
    // A grid without a row does nothing.
    if (!q || !q->Active() || q->IsEmpty() || q->Eof()) return;
    // The nullptr at index 1 marks the one value that is no single column: it is put together from
    // year and month, so ANO_EMISSAO 2023 and MES_EMISSAO 5 show as 2023/5.
    const char* const colunas[] = {"CNPJ", nullptr, "QTE_EMIT", "QTE_DEST", "QTE_TOTAL_A",
                                   "QTE_CHAVES_REG_B", "QTE_CHAVES_SEFAZ_C", "DIF_A_B", "DIF_A_C"};
    for (int i = 0; i < 9; ++i)
        Valores[i]->setText(text::TextoParaJanela(colunas[i] ? Campo(*q, colunas[i])
                                       : Campo(*q, "ANO_EMISSAO") + QLatin1Char('/') + Campo(*q, "MES_EMISSAO")));
    // The lists are opened before the page is switched, so an exception thrown while opening them
    // leaves the comparison in front.
    Detalhe->Abre(Campo(*q, "CNPJ"), Campo(*q, "ANO_EMISSAO"), Campo(*q, "MES_EMISSAO"));
    PageControlTab4->setActivePageIndex(1);
}

void PaginaDesempenho::BitBtn13Click() {
    Detalhe->Libera();
    PageControlTab4->setActivePageIndex(0);
}

void PaginaDesempenho::Button17Click() {
    fb::Query* q = DBGrid5->DataSet();
    if (!q || !q->Active()) return;
    // The dialog object is shared with other exports, so filter, folder and name are set anew each
    // time. Because d is a reference, the name read after the dialog call is the one left in the
    // shared object, not necessarily the one suggested here.
    ui::FileDialog& d = dmarquivos->SaveDialog1;
    d.Filter.clear();
    d.InitialDir = Rotinasgerais::PastaExportaExcel();
    d.FileName = QStringLiteral("Miraduto_Desempenho.csv");
    if (!dmarquivos->EscolheArquivoGravacao()) return;
    Rotinasgerais::ExportaCsv(d.FileName, *q, false);
}

void PaginaDesempenho::Button19Click() {
    fb::Query* q = DBGrid5->DataSet();
    if (!q || !q->Active()) return;
    // The time is taken before the dialog opens, so the heading tells when the export was asked
    // for, however long the user takes to choose a file. For example, it reads "exportada em
    // 05/03/2024 às 14:07:09 hs".
    const QDateTime agora = Agora();
    ui::FileDialog& d = dmarquivos->SaveDialog1;
    d.Filter = QStringLiteral("arquivos html (*.html *.php);;todos os arquivos (*.*)");
    d.InitialDir = Rotinasgerais::PastaExportaHtml();
    d.FileName = QStringLiteral("Miraduto_Desempenho.html");
    if (!dmarquivos->EscolheArquivoGravacao()) return;
    // The heading's two lines, each written as text, with a line break
    // between them.
    Rotinasgerais::ExportaHtml(d.FileName, *q, QStringLiteral("MIRADUTO"),
                               QStringList{QStringLiteral("MIRADUTO - EXPORTA DESEMPENHO TRABALHO "),
                                           QStringLiteral("exportada em ") + agora.toString(QStringLiteral("dd/MM/yyyy")) +
                                               QStringLiteral(" às ") + agora.toString(QStringLiteral("hh:mm:ss")) +
                                               QStringLiteral(" hs")});
}

}  // namespace miraduto
