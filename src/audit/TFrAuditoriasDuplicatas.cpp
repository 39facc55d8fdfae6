// Payments of the duplicates of the entry notes: the duplicate list, the
// payments of the chosen duplicate with their totals, and the surcharges,
// discounts and forms of one payment, each a register with the same cycle.

#include "audit/TFrAuditoriasDuplicatas.h"

#include "audit/PaginasBancada.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "registers/TFrCadastros.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "reports/RelatoriosComum.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using bancada::Botao;
using bancada::Pagina;
using Rotinasgerais::Erro;

// Shown when the key column of the current grid row reads as empty, which is how the handlers
// detect a list without a usable row.
const QString kSemLinha = QStringLiteral("tabela vazia ou nenhum registro selecionado");

// Page indexes of PageControlTab18_5.
enum { kInicio = 0, kLista = 1, kPagamentos = 2, kFilhos = 3 };

// The label belongs to pai, so Qt deletes it with that widget. The name is copied into a QString
// here, which lets callers pass the data of a temporary QByteArray.
QLabel* Rotulo(QWidget* pai, const char* nome) {
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// Brings a field to whole hundredths so that sums are done in integers: 12.34 becomes 1234. A null
// counts as zero, so one empty total does not upset the sum of the list.
qint64 Centavos(const fb::Field& f) { return f.IsNull() ? 0 : f.AsDecimal().rescaled(-2).value; }

}  // namespace

// Builds all four pages, fills in the four Registro descriptions and connects the buttons. Both
// page controls are looked up by object name, so they must already exist in the window when this
// runs. The window is the QObject parent and therefore owns this object.
TFrAuditorias::Duplicatas::Duplicatas(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    Paginas = janela->findChild<ui::PageControl*>(QStringLiteral("PageControlTab18_5"));
    PaginasFilhas = janela->findChild<ui::PageControl*>(QStringLiteral("PageControl18_5_4"));
    // The pages must come with a QVBoxLayout: the code below casts the layout of each one with
    // static_cast, which checks nothing at run time.
    QWidget* p0 = Pagina(Paginas, QStringLiteral("TabSheet18_5_1"), 0);
    QWidget* p1 = Pagina(Paginas, QStringLiteral("TabSheet18_5_2"), 1);
    QWidget* p2 = Pagina(Paginas, QStringLiteral("TabSheet18_5_3"), 2);
    QWidget* p3 = Pagina(Paginas, QStringLiteral("TabSheet18_5_4"), 3);
    TFrAuditorias* w = janela_;

    // Page 0: the entry of the tab.
    auto* l0 = static_cast<QVBoxLayout*>(p0->layout());
    l0->addWidget(new QLabel(QStringLiteral("Pagamento de duplicatas"), p0));
    QPushButton* b172 = Botao(p0, l0, "Button172", QStringLiteral("Seleciona Duplicata"));
    QPushButton* ret0 = Botao(p0, l0, "BitBtn100", QStringLiteral("&Retornar"));
    l0->addStretch(1);

    // Page 1: the duplicates.
    auto* l1 = static_cast<QVBoxLayout*>(p1->layout());
    l1->addWidget(new QLabel(QStringLiteral("Selecione a duplicata para registrar pagamento correspondente"), p1));
    DBGrid91 = new ui::DBGrid(p1);
    DBGrid91->setObjectName(QStringLiteral("DBGrid91"));
    l1->addWidget(DBGrid91, 1);
    QPushButton* ret1 = Botao(p1, l1, "BitBtn101", QStringLiteral("&Retornar"));

    // Page 2: the duplicate, its totals and its payments.
    auto* l2 = static_cast<QVBoxLayout*>(p2->layout());
    auto* topo = new QHBoxLayout;
    auto* dados = new QGroupBox(QStringLiteral("DADOS DA DUPLICATA "), p2);
    dados->setObjectName(QStringLiteral("GroupBox65"));
    auto* ld = new QVBoxLayout(dados);
    // Names run from Label287 to Label293. The first label is more than display:
    // MostraPgtosDuplicata and Adiciona read the key of the chosen duplicate back from its text.
    for (int i = 0; i < 7; ++i) {
        DadosDuplicata[size_t(i)] = Rotulo(dados, QStringLiteral("Label%1").arg(287 + i).toLatin1().constData());
        ld->addWidget(DadosDuplicata[size_t(i)]);
    }
    topo->addWidget(dados, 1);
    auto* totais = new QGroupBox(QStringLiteral(" TOTAIS "), p2);
    totais->setObjectName(QStringLiteral("GroupBox67"));
    auto* lt = new QFormLayout(totais);
    const char* const titulosTotais[] = {"Valor principal", "total acréscimos", "Total descontos", "Total forma pgto",
                                         "diferença"};
    for (int i = 0; i < 5; ++i) {
        Totais[size_t(i)] = Rotulo(totais, QStringLiteral("Label%1").arg(305 + i).toLatin1().constData());
        lt->addRow(QString::fromUtf8(titulosTotais[i]), Totais[size_t(i)]);
    }
    topo->addWidget(totais);
    l2->addLayout(topo);
    auto* filhos = new QGroupBox(p2);
    filhos->setObjectName(QStringLiteral("Panel115"));
    filhos->setStyleSheet(QStringLiteral("QGroupBox { background-color: yellow; }"));
    auto* lf = new QHBoxLayout(filhos);
    QPushButton* b177 = Botao(filhos, lf, "Button177", QStringLiteral("Acresc."));
    QPushButton* b178 = Botao(filhos, lf, "Button178", QStringLiteral("Descontos"));
    QPushButton* b179 = Botao(filhos, lf, "Button179", QStringLiteral("Formas Pgtos"));
    l2->addWidget(filhos);
    // The position in this array decides the role in ConstroiRegistro: 0 grid, 1 panel, 2
    // operation label, 3 to 7 edits, 8 to 10 add, alter and delete, 11 save, 12 give up, 13
    // return. Moving an entry gives its name to another control.
    static const char* const nomesPgto[] = {"DBGrid92",  "GroupBox66", "Label298",  "Edit115",   "Edit116",
                                            "Edit117",   "Edit118",    "Edit119",   "Button173", "Button174",
                                            "Button175", "BitBtn103",  "BitBtn104", "BitBtn102"};
    Pagamentos.tabela = QStringLiteral("AUD_ENT005_PARCEL_PG");
    Pagamentos.nome = QStringLiteral("BitBtn103Click");
    Pagamentos.colunaPai = QStringLiteral("CODIGOPARCEL");
    Pagamentos.colunaTipo = QStringLiteral("CODIGO_TPDOC");
    Pagamentos.rotuloTipo = QStringLiteral("Tipo de documento");
    // Must be set before ConstroiRegistro, which reads it when deciding whether the code box is
    // enabled. Later it selects the source of the parent key in Adiciona and the kind of deletion
    // in Salva.
    Pagamentos.pagamento = true;
    // Five captions create five edits, the fifth being Data. The child registers pass four, so
    // their Data is never assigned here and must stay null for the tests on r.Data to skip the
    // payment date.
    ConstroiRegistro(Pagamentos, p2, nomesPgto,
                     {QStringLiteral("CODIGO"), QStringLiteral("CODIGOPARCEL"), QStringLiteral("CODIGO_TPDOC"),
                      QStringLiteral("VALOR"), QStringLiteral("DATAPAGTO")});
    // Painel only exists once ConstroiRegistro has run, so the title and the extra button come
    // after it. The button's row lands below the save and give up buttons.
    Pagamentos.Painel->setTitle(QStringLiteral(" EDITA DADOS "));
    // The document type chosen in the audit register window.
    auto* b176 = new QPushButton(QStringLiteral("<<<"), Pagamentos.Painel);
    b176->setObjectName(QStringLiteral("Button176"));
    static_cast<QFormLayout*>(Pagamentos.Painel->layout())->addRow(b176);
    QObject::connect(b176, &QPushButton::clicked, this,
                     [this] { registros::ExecutaTratando([this] { Button176Click(); }); });
    // Salva calls this after a successful write. For payments it repeats the query and also
    // recomputes the totals and the difference.
    Pagamentos.Recarrega = [this] { MostraPgtosDuplicata(QString()); };

    // Page 3: one child list of the payment, with the payment's data.
    auto* l3 = static_cast<QVBoxLayout*>(p3->layout());
    auto* painel116 = new QGroupBox(QStringLiteral("DADOS DO PAGAMENTO CORRESPONDENTE"), p3);
    painel116->setObjectName(QStringLiteral("Panel116"));
    auto* lp = new QHBoxLayout(painel116);
    // The first of these labels holds the bare payment key, without the column name prefix used in
    // DadosDuplicata. MostraFilhos and Adiciona take the key from it unchanged.
    for (int i = 0; i < 7; ++i) {
        DadosPgto[size_t(i)] = Rotulo(painel116, QStringLiteral("Label%1").arg(221 + i).toLatin1().constData());
        lp->addWidget(DadosPgto[size_t(i)]);
    }
    l3->insertWidget(0, painel116);
    QWidget* f0 = Pagina(PaginasFilhas, QStringLiteral("TabSheet18_5_4_1"), 0);
    QWidget* f1 = Pagina(PaginasFilhas, QStringLiteral("TabSheet18_5_4_2"), 1);
    QWidget* f2 = Pagina(PaginasFilhas, QStringLiteral("TabSheet18_5_4_3"), 2);
    static_cast<QVBoxLayout*>(f0->layout())
        ->addWidget(new QLabel(QStringLiteral("LANÇAMENTOS DE ACRÉSCIMOS NO PAGAMENTO (juros,encargos,etc)"), f0));
    static_cast<QVBoxLayout*>(f1->layout())
        ->addWidget(new QLabel(QStringLiteral("LANÇAMENTOS DE DESCONTOS NO PAGAMENTO DA DUPLICATA"), f1));
    static_cast<QVBoxLayout*>(f2->layout())->addWidget(new QLabel(QStringLiteral("FORMAS DE PAGAMENTO DA DUPLICATA"), f2));
    // The null entry stands where the date edit would be. With four captions ConstroiRegistro
    // reads edit names only at positions 3 to 6, so position 7 is not touched.
    static const char* const nomesAc[] = {"DBGrid93",  "GroupBox68", "Label318",  "Edit120",   "Edit121",
                                          "Edit122",   "Edit123",    nullptr,     "Button180", "Button181",
                                          "Button182", "BitBtn108",  "BitBtn109", "BitBtn105"};
    static const char* const nomesDs[] = {"DBGrid94",  "GroupBox69", "Label324",  "Edit124",   "Edit125",
                                          "Edit126",   "Edit127",    nullptr,     "Button183", "Button184",
                                          "Button185", "BitBtn110",  "BitBtn111", "BitBtn106"};
    static const char* const nomesFp[] = {"DBGrid95",  "GroupBox70", "Label330",  "Edit128",   "Edit129",
                                          "Edit130",   "Edit131",    nullptr,     "Button186", "Button187",
                                          "Button188", "BitBtn112",  "BitBtn113", "BitBtn107"};
    // One row for each child register, holding just what differs between them; the loop below
    // gives them the same parent column and the same construction.
    struct Filho {
        Registro* r;
        const char* tabela;
        const char* nome;
        const char* tipo;
        const char* rotulo;
        const char* const* nomes;
        QWidget* pagina;
    } lista[] = {
        {&Acrescimos, "AUD_ENT006_PARCEL_AC", "aaa", "CODIGOTIPOACRE", "Tipo de acréscimo", nomesAc, f0},
        {&Descontos, "AUD_ENT007_PARCEL_DS", "BitBtn110Click", "CODIGOTIPODESC", "Tipo de desconto", nomesDs, f1},
        {&Formas, "AUD_ENT008_PARCEL_FP", "BitBtn112Click", "CODIGOFORMA", "Forma de pagamento", nomesFp, f2},
    };
    for (const Filho& f : lista) {
        f.r->tabela = QString::fromLatin1(f.tabela);
        f.r->nome = QString::fromLatin1(f.nome);
        f.r->colunaPai = QStringLiteral("CODIGOPGTO");
        f.r->colunaTipo = QString::fromLatin1(f.tipo);
        f.r->rotuloTipo = QString::fromUtf8(f.rotulo);
        ConstroiRegistro(*f.r, f.pagina, f.nomes,
                         {QStringLiteral("CODIGO"), QStringLiteral("CODIGOPGTO"), QString::fromLatin1(f.tipo),
                          QStringLiteral("VALOR")});
    }
    // These reloads run while the child page is active, so MostraFilhos keeps the payment already
    // shown there instead of looking at the payments grid.
    Acrescimos.Recarrega = [this] { MostraAcrescimosPgto(QString()); };
    Descontos.Recarrega = [this] { MostraDescontosPgto(QString()); };
    Formas.Recarrega = [this] { MostraFormasPgto(QString()); };

    w->AoClicar(b172, [this] { Button172Click(); });
    w->AoClicar(ret0, [w] { w->findChild<ui::PageControl*>(QStringLiteral("PageControlTab18"))->setActivePageIndex(0); });
    w->AoDuploClique(DBGrid91, [this] { DBGrid91DblClick(); });
    // The grid is released before the page changes; Button172Click runs the query again when the
    // list is next opened.
    w->AoClicar(ret1, [this] {
        dmarquivos->LiberaGrade(DBGrid91);
        MostraPagina(kInicio);
    });
    w->AoClicar(b177, [this] { MostraAcrescimosPgto(QString()); });
    w->AoClicar(b178, [this] { MostraDescontosPgto(QString()); });
    w->AoClicar(b179, [this] { MostraFormasPgto(QString()); });
    // The lambdas copy the pointer r, not the loop variable by reference. It points to a member of
    // this object, so it stays valid after the loop ends.
    for (Registro* r : {&Pagamentos, &Acrescimos, &Descontos, &Formas}) {
        w->AoClicar(r->Adiciona, [this, r] { Adiciona(*r); });
        w->AoClicar(r->Altera, [this, r] { Altera(*r); });
        w->AoClicar(r->Exclui, [this, r] { Exclui(*r); });
        w->AoClicar(r->Salva, [this, r] { Salva(*r); });
        // Giving up only hides the panel. The typed text and Operacao remain, and the next
        // Adiciona, Altera or Exclui replaces them.
        w->AoClicar(r->Desiste, [r] { r->Painel->hide(); });
        w->DefineRetornar(r->Retornar);
    }
    // The payments page leaves through BitBtn102Click, which can refuse, unlike the child pages,
    // which always go back to the payments.
    w->AoClicar(Pagamentos.Retornar, [this] { BitBtn102Click(); });
    for (Registro* r : {&Acrescimos, &Descontos, &Formas})
        w->AoClicar(r->Retornar, [this, r] {
            // Going back repeats the payments query, so surcharges, discounts and forms just
            // edited enter the totals and the difference that BitBtn102Click tests.
            dmarquivos->LiberaGrade(r->Grade);
            MostraPgtosDuplicata(QString());
        });
    w->DefineRetornar(ret0);
    w->DefineRetornar(ret1);
}

// Creates the buttons, grid and hidden edit panel of one register and stores them in r. The
// captions in rotulos decide how many edits exist; there may be at most five, one for each entry
// of edits.
void TFrAuditorias::Duplicatas::ConstroiRegistro(Registro& r, QWidget* pagina, const char* const nomes[],
                                                 const QStringList& rotulos) {
    auto* l = static_cast<QVBoxLayout*>(pagina->layout());
    auto* botoes = new QHBoxLayout;
    r.Adiciona = Botao(pagina, botoes, nomes[8], QStringLiteral("&Adiciona"));
    r.Altera = Botao(pagina, botoes, nomes[9], QStringLiteral("Altera"));
    r.Exclui = Botao(pagina, botoes, nomes[10], QStringLiteral("Exclui"));
    r.Retornar = Botao(pagina, botoes, nomes[13], QStringLiteral("&Retornar"));
    botoes->addStretch(1);
    l->addLayout(botoes);
    r.Grade = new ui::DBGrid(pagina);
    r.Grade->setObjectName(QString::fromLatin1(nomes[0]));
    l->addWidget(r.Grade, 1);
    r.Painel = new QGroupBox(pagina);
    r.Painel->setObjectName(QString::fromLatin1(nomes[1]));
    auto* f = new QFormLayout(r.Painel);
    r.RotuloOperacao = Rotulo(r.Painel, nomes[2]);
    f->addRow(r.RotuloOperacao);
    // The order of these pointers must match the captions and the names from position 3 on: code,
    // parent, type, value, date.
    QLineEdit** edits[] = {&r.Codigo, &r.Pai, &r.Tipo, &r.Valor, &r.Data};
    for (int i = 0; i < rotulos.size(); ++i) {
        auto* e = new QLineEdit(r.Painel);
        e->setObjectName(QString::fromLatin1(nomes[3 + i]));
        *edits[i] = e;
        f->addRow(rotulos.at(i), e);
    }
    // Code and parent are filled in by Adiciona and Altera and not typed, because Salva uses them
    // as keys in its commands.
    r.Codigo->setReadOnly(true);
    r.Pai->setReadOnly(true);
    // The code box of a payment stays enabled though read-only; in the child registers it is
    // disabled as well.
    if (!r.pagamento) r.Codigo->setEnabled(false);
    r.Pai->setEnabled(false);
    // With this mask an untouched box does not read as empty: text() gives "//" once the blanks
    // are dropped. Salva rejects that as an invalid date, so a payment cannot be saved without
    // one.
    if (r.Data) r.Data->setInputMask(QStringLiteral("99/99/9999;_"));
    auto* linha = new QHBoxLayout;
    r.Salva = Botao(r.Painel, linha, nomes[11], QStringLiteral("&Salva"));
    r.Desiste = Botao(r.Painel, linha, nomes[12], QStringLiteral("&Desiste"));
    f->addRow(linha);
    l->addWidget(r.Painel);
    r.Painel->hide();
}

// Activates the outer tabs before the inner page, so the requested page comes to the front
// whatever tab of the window was showing.
void TFrAuditorias::Duplicatas::MostraPagina(int indice) {
    janela_->PageControl1->setActivePage(janela_->TabSheet18);
    janela_->findChild<ui::PageControl*>(QStringLiteral("PageControlTab18"))
        ->setActivePage(janela_->findChild<QWidget*>(QStringLiteral("TabSheet18_5")));
    Paginas->setActivePageIndex(indice);
}

void TFrAuditorias::Duplicatas::Mostra() { MostraPagina(kInicio); }

void TFrAuditorias::Duplicatas::Button176Click() {
    const int codigo = JanelaSobDemanda(FrCadastros).SelecionaTipoDocto();
    // A zero from the selection leaves the type already in the box untouched.
    if (codigo != 0) Pagamentos.Tipo->setText(QString::number(codigo));
}

void TFrAuditorias::Duplicatas::Button172Click() {
    dmarquivos->LiberaGrade(DBGrid91);
    DBGrid91->setDataSource(dmarquivos->AudCsDuplicatas(QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid91, 200);
    MostraPagina(kLista);
}

// Copies the chosen row into the page labels and opens its payments. From here on the labels, not
// the grid, say which duplicate is being worked on.
void TFrAuditorias::Duplicatas::DBGrid91DblClick() {
    if (bancada::TextoAtual(DBGrid91, QStringLiteral("CODIGO")).isEmpty()) {
        ui::ShowMessage(kSemLinha);
        return;
    }
    // CODIGO has to stay first, with the prefix built below, because the key is cut out of label 0
    // again by skipping the length of "CODIGO: ".
    const char* const colunas[] = {"CODIGO", "VENCIMENTO", "VALOR", "CODIGONOTA", "NOME", "CNPJ", "DATAENT_CONFIRM"};
    for (int i = 0; i < 7; ++i) {
        const QString c = QString::fromLatin1(colunas[i]);
        DadosDuplicata[size_t(i)]->setText(
            text::TextoParaJanela(c + QStringLiteral(": ") + bancada::TextoAtual(DBGrid91, c)));
    }
    MostraPgtosDuplicata(QString());
}

// Reloads the payments of the duplicate named in label 0 and recomputes the totals. A label text
// of "CODIGO: 57" gives the key "57" after the eight prefix characters are skipped.
void TFrAuditorias::Duplicatas::MostraPgtosDuplicata(const QString& ordem) {
    // The duplicate whose data the page shows.
    const QString duplicata = DadosDuplicata[0]->text().mid(QStringLiteral("CODIGO: ").size());
    ui::DBGrid* g = Pagamentos.Grade;
    dmarquivos->LiberaGrade(g);
    g->setDataSource(dmarquivos->AudPgtosDuplicata(duplicata, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(g, 200);
    // Exact sums of the payments; the difference is what the forms of
    // payment leave uncovered of principal plus surcharges minus discounts.
    qint64 principal = 0, acrescimos = 0, descontos = 0, formas = 0;
    fb::Query* q = g->DataSet();
    // The walk covers the whole result, and moving the current row matters: MostraFilhos, Altera
    // and Exclui act on whatever row is current afterwards.
    for (q->First(); !q->Eof(); q->Next()) {
        principal += Centavos(q->FieldByName(QStringLiteral("VALOR")));
        acrescimos += Centavos(q->FieldByName(QStringLiteral("TOTAL_ACRESC")));
        descontos += Centavos(q->FieldByName(QStringLiteral("TOTAL_DESC")));
        formas += Centavos(q->FieldByName(QStringLiteral("TOTAL_FORMA_PGTO")));
    }
    // The walk leaves the last payment selected.
    if (q->RecordCount() > 0) q->Last();
    // Kept in a member because BitBtn102Click tests it later. A payment of 100.00 with 5.00 of
    // surcharges, 2.00 of discounts and 100.00 in forms gives 10000 + 500 - 200 - 10000 = 300,
    // that is 3.00 still uncovered.
    DiferencaCentavos = principal + acrescimos - descontos - formas;
    // Same order as the captions in titulosTotais; the position alone ties a sum to its label.
    const qint64 valores[] = {principal, acrescimos, descontos, formas, DiferencaCentavos};
    for (int i = 0; i < 5; ++i)
        Totais[size_t(i)]->setText(text::TextoParaJanela(relatorios::FormataValorExato(fb::Decimal{valores[i], -2})));
    MostraPagina(kPagamentos);
}

// Refuses to go back to the duplicates while the difference is not zero, whether positive or
// negative. A duplicate without payments has all sums at zero and can be left. The sums are for
// the whole duplicate, so opposite differences in two payments cancel out.
void TFrAuditorias::Duplicatas::BitBtn102Click() {
    if (DiferencaCentavos != 0) {
        ui::ShowMessage(QStringLiteral("existem diferenças entre os pagamento + acréscimos - descontos - forma de pagamentos"));
        return;
    }
    dmarquivos->LiberaGrade(Pagamentos.Grade);
    MostraPagina(kLista);
}

// Freezes the current payment row into the labels of the child page. CODIGO_PGTO must stay first,
// as label 0 supplies the key for the child queries and for new child rows.
void TFrAuditorias::Duplicatas::MostraDadosPgto() {
    const char* const colunas[] = {"CODIGO_PGTO", "DATAPAGTO", "DESCRICAO", "VALOR", "TOTAL_ACRESC", "TOTAL_DESC",
                                   "TOTAL_FORMA_PGTO"};
    for (int i = 0; i < 7; ++i)
        DadosPgto[size_t(i)]->setText(
            text::TextoParaJanela(bancada::TextoAtual(Pagamentos.Grade, QString::fromLatin1(colunas[i]))));
}

// Common path of the three child lists. The caller gives the register, its inner page and the
// Tdmarquivos query to run, which receives the payment key and the order.
void TFrAuditorias::Duplicatas::MostraFilhos(Registro& r, int pagina,
                                             ui::DataSource* (Tdmarquivos::*consulta)(const QString&, const QString&),
                                             const QString& ordem) {
    // The payment is the one whose data the child page shows once opened,
    // the current payment of the list when coming from the payments.
    const bool daLista = Paginas->ActivePageIndex() != kFilhos;
    // Opened from the payments, the active page is 2 and the current row is copied to the labels.
    // On a reload after Salva it is 3, and the labels already hold the payment. An empty list
    // stops here, before the child grid is touched.
    if (daLista) {
        if (bancada::TextoAtual(Pagamentos.Grade, QStringLiteral("CODIGO_PGTO")).isEmpty()) {
            ui::ShowMessage(kSemLinha);
            return;
        }
        MostraDadosPgto();
    }
    const QString pgto = DadosPgto[0]->text();
    dmarquivos->LiberaGrade(r.Grade);
    r.Grade->setDataSource((dmarquivos->*consulta)(pgto, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(r.Grade, 200);
    // The page may change only after the test on the active page above; switching first would make
    // every call look like a reload and keep the previous payment's key.
    MostraPagina(kFilhos);
    PaginasFilhas->setActivePageIndex(pagina);
}

void TFrAuditorias::Duplicatas::MostraAcrescimosPgto(const QString& ordem) {
    // The index is that of the inner page built for this register in the constructor: 0
    // surcharges, 1 discounts, 2 forms. Index, register and query must be kept together.
    MostraFilhos(Acrescimos, 0, &Tdmarquivos::AudAcrescimosPgtoDp, ordem);
}
void TFrAuditorias::Duplicatas::MostraDescontosPgto(const QString& ordem) {
    MostraFilhos(Descontos, 1, &Tdmarquivos::AudDescontosPgtoDp, ordem);
}
void TFrAuditorias::Duplicatas::MostraFormasPgto(const QString& ordem) {
    MostraFilhos(Formas, 2, &Tdmarquivos::AudFormasPgtoDp, ordem);
}

// ---------------------------------------------------------------- registers

void TFrAuditorias::Duplicatas::Adiciona(Registro& r) {
    // Operacao tells Salva what to do: 1 inserts, 2 updates, 3 deletes.
    r.Operacao = 1;
    r.RotuloOperacao->setText(QStringLiteral("INCLUSÃO"));
    // Left blank on purpose for an insertion: Salva asks PegaGenProcedure for the new code when it
    // builds the command.
    r.Codigo->clear();
    // The parent key comes from the page labels, not from a grid row, so the first record can be
    // added to an empty list. Payments need the prefix cut off; the child registers use the
    // payment key as it is.
    r.Pai->setText(r.pagamento ? DadosDuplicata[0]->text().mid(QStringLiteral("CODIGO: ").size()) : DadosPgto[0]->text());
    r.Tipo->clear();
    r.Valor->clear();
    if (r.Data) r.Data->clear();
    r.Painel->show();
    r.Tipo->setFocus();
}

// Loads the current row into the panel. Salva then works from the panel's code, so moving to
// another grid row while the panel is open does not change which record is written.
void TFrAuditorias::Duplicatas::Altera(Registro& r) {
    if (bancada::TextoAtual(r.Grade, QStringLiteral("CODIGO")).isEmpty()) {
        ui::ShowMessage(kSemLinha);
        return;
    }
    r.Operacao = 2;
    r.RotuloOperacao->setText(QStringLiteral("ALTERACÃO"));
    r.Codigo->setText(bancada::TextoAtual(r.Grade, QStringLiteral("CODIGO")));
    r.Pai->setText(bancada::TextoAtual(r.Grade, r.colunaPai));
    r.Tipo->setText(bancada::TextoAtual(r.Grade, r.colunaTipo));
    r.Valor->setText(bancada::TextoAtual(r.Grade, QStringLiteral("VALOR")));
    if (r.Data) r.Data->setText(bancada::TextoAtual(r.Grade, QStringLiteral("DATAPAGTO")));
    r.Painel->show();
    r.Tipo->setFocus();
}

void TFrAuditorias::Duplicatas::Exclui(Registro& r) {
    // Tested here as well as in Altera, because Altera returns nothing to tell that it stopped.
    // Without this test the lines below would turn a panel with older data into a deletion.
    if (bancada::TextoAtual(r.Grade, QStringLiteral("CODIGO")).isEmpty()) {
        ui::ShowMessage(kSemLinha);
        return;
    }
    Altera(r);
    // Has to follow Altera, which sets the operation to 2 and its own caption.
    r.Operacao = 3;
    r.RotuloOperacao->setText(QStringLiteral("EXCLUSÃO"));
}

// Confirms, checks and writes the operation held in the panel, for all four registers. The reload
// and the hiding at the end are reached only when the write raised nothing; answering no closes
// the panel and writes nothing.
void TFrAuditorias::Duplicatas::Salva(Registro& r) {
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + r.RotuloOperacao->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        r.Painel->hide();
        return;
    }
    Tdmarquivos& dm = *dmarquivos;
    try {
        // Alterations and exclusions act on the row loaded into the panel.
        auto chave = [&r](QLineEdit* e, const QString& oque) {
            bool ok = false;
            // The key is parsed and printed again, so what is joined to the SQL text is a number
            // and not the box's raw text: " 57 " gives "57". An empty box fails the conversion and
            // raises the error.
            const qlonglong c = e->text().trimmed().toLongLong(&ok);
            if (!ok) throw Erro(oque + QStringLiteral(" inválido: '") + e->text() + QLatin1Char('\''));
            return QString::number(c);
        };
        if (r.Operacao == 3) {
            const QString codigo = chave(r.Codigo, QStringLiteral("código do registro"));
            // Zero means the record may be deleted. Any other number is shown to the user, and the
            // early return leaves the panel open and the list as it was.
            const int motivo = dm.MotivoNaoExcluirGenerico(codigo);
            if (motivo != 0) {
                ui::ShowMessage(QStringLiteral("registro não pode ser excluido por motivo ") + QString::number(motivo));
                return;
            }
            // A payment goes with its surcharges, discounts and forms, together.
            if (r.pagamento)
                dm.ExcluiUmPgtoDaParcNfEnt(codigo);
            else
                dm.EnviaComandoDb(QStringList{QStringLiteral("DELETE FROM ") + r.tabela,
                                              QStringLiteral("WHERE CODIGO = ") + codigo});
        } else if (r.Operacao == 1 || r.Operacao == 2) {
            // Every box is checked before anything is written; the bad one is named.
            const QString pai = chave(r.Pai, r.colunaPai);
            bool ok = false;
            const int tipo = r.Tipo->text().trimmed().toInt(&ok);
            if (!ok) {
                r.Tipo->setFocus();
                throw Erro(r.rotuloTipo + QStringLiteral(" inválido: '") + r.Tipo->text() + QLatin1Char('\''));
            }
            fb::Decimal valor;
            try {
                // Caught only to put the focus on the value box; the same exception then goes on
                // to the outer handler, which adds the routine name.
                valor = Rotinasgerais::ValidaValorDigitado(QStringLiteral("Valor"), r.Valor->text(), 2);
            } catch (...) {
                r.Valor->setFocus();
                throw;
            }
            QString data;
            if (r.Data) {
                // Checks the calendar and not just the digits: 31/02/2024 fits the mask but is not
                // a valid QDate. The Firebird conversion below therefore receives an existing
                // date.
                const QDate d = QDate::fromString(r.Data->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
                if (!d.isValid()) {
                    r.Data->setFocus();
                    throw Erro(QStringLiteral("DATA INVÁLIDA no campo Data do pagamento: '") + r.Data->text() +
                               QLatin1Char('\''));
                }
                data = Rotinasgerais::TrataDataFirebird(r.Data->text().trimmed());
            }
            // The value is brought to two decimals and formatted before conversion, so the literal
            // carries the same hundredths that the totals are summed in.
            const QString literal =
                Rotinasgerais::TrataNumeroFirebird(relatorios::FormataValorExato(valor.rescaled(-2)));
            QStringList l;
            if (r.Operacao == 1) {
                // Column list and values are built apart and must keep one order: code, parent,
                // type, value, then the date if there is one. For a surcharge the columns are
                // CODIGO, CODIGOPGTO, CODIGOTIPOACRE, VALOR.
                l << QStringLiteral("INSERT INTO ") + r.tabela + QStringLiteral(" ( CODIGO, ") + r.colunaPai +
                         QStringLiteral(", ") + r.colunaTipo + QStringLiteral(", VALOR") +
                         (r.Data ? QStringLiteral(", DATAPAGTO") : QString()) + QStringLiteral(" ) VALUES (")
                  << QString::number(dm.PegaGenProcedure(r.tabela)) + QStringLiteral(", ") + pai + QStringLiteral(", ") +
                         QString::number(tipo) + QStringLiteral(", ") + literal +
                         (r.Data ? QStringLiteral(", ") + data : QString()) + QStringLiteral(" )");
            } else {
                const QString codigo = chave(r.Codigo, QStringLiteral("código do registro"));
                // The command is split into list items without trailing spaces, so it depends on
                // EnviaComandoDb separating them when it joins the text.
                l << QStringLiteral("UPDATE ") + r.tabela << QStringLiteral("SET ") + r.colunaPai + QStringLiteral(" = ") + pai +
                                                                   QLatin1Char(',')
                  << r.colunaTipo + QStringLiteral(" = ") + QString::number(tipo) + QLatin1Char(',')
                  << QStringLiteral("VALOR = ") + literal + (r.Data ? QStringLiteral(",") : QString());
                // The comma after VALOR is added under the same test on r.Data. The two conditions
                // must change together, or the UPDATE ends up with a stray or a missing comma.
                if (r.Data) l << QStringLiteral("DATAPAGTO = ") + data;
                // Limits the update to the loaded record; without this item every row of the table
                // would be changed.
                l << QStringLiteral("WHERE CODIGO = ") + codigo;
            }
            dm.EnviaComandoDb(l);
        } else {
            throw Erro(QStringLiteral("operação inválida: (") + QString::number(r.Operacao) + QLatin1Char(')'));
        }
    } catch (const std::exception& e) {
        // The panel stays open with what was typed.
        throw Erro(QStringLiteral("ERRO ROTINA TFrAuditorias::") + r.nome + QStringLiteral(": ") +
                   consulta::TextoDoErro(e));
    }
    // Runs outside the try, after the write, so an error in the reload is not reported under the
    // save routine's name, and the panel is still open at that moment.
    r.Recarrega();
    r.Painel->hide();
}
