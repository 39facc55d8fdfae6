// Pages 2 and 3 of the second query window: the anticipation per entry note
// (partial and total), and the calculation of one note item by item with
// its exact column totals.

#include "calc/anticipation/TFrConsultas2.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "reports/Triagemrelatantparcial.h"
#include "reports/Triagemrelatanttotal.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "mva/JanelasMvaComum.h"
#include "records/TInfServico.h"
#include "db/application/TListRelatorios.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace mvajanelas;
using namespace consultas2;

namespace {

// One value for the four grid loads of these two pages: changing it changes both note lists and
// both item lists.
constexpr int kLargura = 300;

// The order matters, because the code tests the position and not the text. In
// AbreAntTotalDetermNota position 1 picks the query with all the fields, and
// ImprimeTotalDetermNota prints only at position 0.
const QStringList kItensExibir{QStringLiteral("Campos selecionados"), QStringLiteral("Todos os Campos")};

// The " Tipo de Assinatura " box: "0" until a signature is picked with its
// "<<- Procura".
QGroupBox* Assinatura(QWidget* pai, const char* edit, const char* botao, QLineEdit*& caixa, QPushButton*& procura) {
    auto* g = new QGroupBox(QStringLiteral(" Tipo de Assinatura "), pai);
    auto* l = new QHBoxLayout(g);
    // The starting "0" is also what the print methods get from an empty box, since toInt gives 0
    // for text that is not a number.
    caixa = new QLineEdit(QStringLiteral("0"), g);
    caixa->setObjectName(QLatin1String(edit));
    caixa->setAccessibleName(QStringLiteral("Tipo de Assinatura"));
    procura = Botao(g, botao, QStringLiteral("<<- Procura"));
    // The handler runs long after this function has returned, so it keeps its own copy of the
    // pointer and not the reference parameter. The copy has to come after the box is created
    // above, or it would hold the old value.
    QLineEdit* c = caixa;
    AoClicar(g, procura, [c] { ProcuraTipoAssinatura(c); });
    l->addWidget(caixa);
    l->addWidget(procura);
    return g;
}

// The totals box: seven name labels over seven value labels.
QGroupBox* Totais(QWidget* pai, int primeiroNome, std::vector<QLabel*>& nomes, std::vector<QLabel*>& valores) {
    // The names are numbered in two runs of seven. With primeiroNome 12 the name labels are
    // Label12 to Label18 and the value labels Label19 to Label25; with 28 they are Label28 to
    // Label34 and Label35 to Label41. The labels are appended to the vectors, so a second call
    // with the same vectors would leave fourteen in each.
    auto* g = new QGroupBox(QStringLiteral("TOTAIS "), pai);
    auto* l = new QGridLayout(g);
    for (int i = 0; i < 7; ++i) {
        // Position i in nomes and position i in valores form one column of the box. PreencheTotais
        // gets both vectors together, so they have to grow in step.
        nomes.push_back(NovoRotulo(g, QStringLiteral("Label%1").arg(primeiroNome + i)));
        valores.push_back(NovoRotulo(g, QStringLiteral("Label%1").arg(primeiroNome + 7 + i)));
        valores.back()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->addWidget(nomes.back(), 0, i);
        l->addWidget(valores.back(), 1, i);
    }
    return g;
}

QWidget* Painel(QWidget* pai, const char* nome) {
    // A fixed square of 24 pixels with no content of its own; it gets its colour from PintaPainel
    // each time a note list is opened.
    auto* p = new QWidget(pai);
    p->setObjectName(QLatin1String(nome));
    p->setFixedSize(24, 24);
    return p;
}

QStringList Larguras(std::initializer_list<int> ls) {
    // LimitaTamanhosColsDBGrid is given its widths as text, so {60, 105} becomes "60", "105" in
    // the same order.
    QStringList r;
    for (int l : ls) r << QString::number(l);
    return r;
}

}  // namespace

// Builds both pages first and connects the signals last, because the handlers use grids, combos
// and radio lists created along the way. Connecting last also means that nothing done to the
// widgets while building can start a query through these handlers. Meant to run once: the totals
// vectors are filled by appending.
void TFrConsultas2::ConstroiPorNota() {
    // ------------------------------------------------------------- partial
    QWidget* p2 = TabSheet(2);
    PageControlTab2 = SubPaginas(p2, "PageControlTab2");
    TabSheet2_1 = NovaPagina(PageControlTab2, "TabSheet2_1", QStringLiteral("TOTAL POR NOTA"));
    TabSheet2_2 = NovaPagina(PageControlTab2, "TabSheet2_2", QStringLiteral("CALCULO"));
    {
        auto* l = new QVBoxLayout(TabSheet2_1);
        auto* cab = new QHBoxLayout;
        Panel8 = Painel(TabSheet2_1, "Panel8");
        Panel9 = Painel(TabSheet2_1, "Panel9");
        cab->addWidget(Panel8);
        cab->addWidget(Titulo(TabSheet2_1, QStringLiteral("ANTECIPAÇÃO PARCIAL")));
        cab->addWidget(Titulo(TabSheet2_1, QStringLiteral("TOTAL POR NOTA")));
        cab->addWidget(Panel9);
        cab->addStretch(1);
        l->addLayout(cab);
        // Created here without its final text: the report title is written when AbreAntParcPorNota
        // loads the list.
        Label9 = NovoRotulo(TabSheet2_1, QStringLiteral("Label9"));
        l->addWidget(Label9);
        auto* anos = new QGroupBox(QStringLiteral("  Selecione o Ano "), TabSheet2_1);
        auto* al = new QHBoxLayout(anos);
        ComboBox2 = new QComboBox(anos);
        ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
        ComboBox2->setAccessibleName(QStringLiteral("Selecione o Ano"));
        al->addWidget(ComboBox2);
        auto* rotuloAno = new QLabel(QStringLiteral("ANO"), anos);
        Label127 = NovoRotulo(anos, QStringLiteral("Label127"));
        al->addWidget(rotuloAno);
        al->addWidget(Label127);
        RadioGroup3 = GrupoRadio(TabSheet2_1, "RadioGroup3", QStringLiteral(" Forma de calculo "),
                                 {QStringLiteral("Diferença de Alíquotas"), QStringLiteral("Débito x Crédito")}, 1,
                                 Radios3);
        QGroupBox* assina = Assinatura(TabSheet2_1, "Edit1", "Button5", Edit1, Button5);
        BitBtn4 = Botao(TabSheet2_1, "BitBtn4", QStringLiteral("&Retorna"));
        BitBtn9 = Botao(TabSheet2_1, "BitBtn9", QStringLiteral("Exporta Excel"));
        BitBtn8 = Botao(TabSheet2_1, "BitBtn8", QStringLiteral("Imprime"));
        l->addLayout(Linha({BitBtn4, anos, RadioGroup3, assina, BitBtn9, BitBtn8}));
        l->addWidget(new QLabel(QStringLiteral("Duplo clique numa nota para ver o cálculo de seus ítens"), TabSheet2_1));
        DBGrid4 = Grade(TabSheet2_1, "DBGrid4");
        l->addWidget(DBGrid4, 1);
    }
    {
        auto* l = new QVBoxLayout(TabSheet2_2);
        l->addWidget(Titulo(TabSheet2_2, QStringLiteral("CALCULO ANTECIPAÇÃO DETERMINADA NOTA")));
        RadioGroup5 = GrupoRadio(TabSheet2_2, "RadioGroup5", QStringLiteral(" EXIBIR CAMPOS "), kItensExibir, 0,
                                 Radios5);
        BitBtn5 = Botao(TabSheet2_2, "BitBtn5", QStringLiteral("&Retorna"));
        Button1 = Botao(TabSheet2_2, "Button1", QStringLiteral("larg. cols."));
        BitBtn6 = Botao(TabSheet2_2, "BitBtn6", QStringLiteral("Imprime"));
        BitBtn7 = Botao(TabSheet2_2, "BitBtn7", QStringLiteral("Exporta Excel"));
        l->addLayout(Linha({BitBtn5, RadioGroup5, Button1, BitBtn6, BitBtn7}));
        // The first label number, 12, takes Label12 to Label25 for this box, which is why the
        // total page's title can be Label26.
        l->addWidget(Totais(TabSheet2_2, 12, NomesTotaisParc, ValoresTotaisParc));
        DBGrid5 = Grade(TabSheet2_2, "DBGrid5");
        l->addWidget(DBGrid5, 1);
    }

    // --------------------------------------------------------------- total
    QWidget* p3 = TabSheet(3);
    PageControlTab3 = SubPaginas(p3, "PageControlTab3");
    TabSheet3_1 = NovaPagina(PageControlTab3, "TabSheet3_1", QStringLiteral("TOTAL POR NOTA"));
    TabSheet3_3 = NovaPagina(PageControlTab3, "TabSheet3_3", QStringLiteral("CALCULO"));
    {
        // This list page follows the partial one but has no box for the form of calculation, as
        // the total query is not given one.
        auto* l = new QVBoxLayout(TabSheet3_1);
        auto* cab = new QHBoxLayout;
        Panel11 = Painel(TabSheet3_1, "Panel11");
        Panel12 = Painel(TabSheet3_1, "Panel12");
        cab->addWidget(Panel11);
        cab->addWidget(Titulo(TabSheet3_1, QStringLiteral("ANTECIPAÇÃO TOTAL")));
        cab->addWidget(Titulo(TabSheet3_1, QStringLiteral("TOTAL POR NOTA")));
        cab->addWidget(Panel12);
        cab->addStretch(1);
        l->addLayout(cab);
        Label26 = NovoRotulo(TabSheet3_1, QStringLiteral("Label26"));
        l->addWidget(Label26);
        auto* anos = new QGroupBox(QStringLiteral("  Selecione o Ano "), TabSheet3_1);
        auto* al = new QHBoxLayout(anos);
        ComboBox3 = new QComboBox(anos);
        ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
        ComboBox3->setAccessibleName(QStringLiteral("Selecione o Ano"));
        al->addWidget(ComboBox3);
        al->addWidget(new QLabel(QStringLiteral("ANO"), anos));
        Label128 = NovoRotulo(anos, QStringLiteral("Label128"));
        al->addWidget(Label128);
        QGroupBox* assina = Assinatura(TabSheet3_1, "Edit2", "Button7", Edit2, Button7);
        BitBtn10 = Botao(TabSheet3_1, "BitBtn10", QStringLiteral("&Retorna"));
        BitBtn12 = Botao(TabSheet3_1, "BitBtn12", QStringLiteral("Exporta Excel"));
        BitBtn13 = Botao(TabSheet3_1, "BitBtn13", QStringLiteral("Imprime"));
        l->addLayout(Linha({BitBtn10, anos, assina, BitBtn12, BitBtn13}));
        l->addWidget(new QLabel(QStringLiteral("Duplo clique numa nota para ver o cálculo de seus ítens"), TabSheet3_1));
        DBGrid7 = Grade(TabSheet3_1, "DBGrid7");
        l->addWidget(DBGrid7, 1);
    }
    {
        auto* l = new QVBoxLayout(TabSheet3_3);
        l->addWidget(Titulo(TabSheet3_3, QStringLiteral("CALCULO ANTECIPAÇÃO DETERMINADA NOTA")));
        RadioGroup4 = GrupoRadio(TabSheet3_3, "RadioGroup4", QStringLiteral(" EXIBIR CAMPOS "), kItensExibir, 0,
                                 Radios4);
        QGroupBox* assina = Assinatura(TabSheet3_3, "Edit3", "Button8", Edit3, Button8);
        BitBtn14 = Botao(TabSheet3_3, "BitBtn14", QStringLiteral("&Retorna"));
        Button2 = Botao(TabSheet3_3, "Button2", QStringLiteral("larg. cols."));
        BitBtn15 = Botao(TabSheet3_3, "BitBtn15", QStringLiteral("Imprime"));
        BitBtn16 = Botao(TabSheet3_3, "BitBtn16", QStringLiteral("Exporta Excel"));
        l->addLayout(Linha({BitBtn14, RadioGroup4, assina, Button2, BitBtn15, BitBtn16}));
        // Starts at 28 so that the names, Label28 to Label41, do not meet those of the partial box
        // or Label26.
        l->addWidget(Totais(TabSheet3_3, 28, NomesTotaisTot, ValoresTotaisTot));
        DBGrid8 = Grade(TabSheet3_3, "DBGrid8");
        l->addWidget(DBGrid8, 1);
    }

    // ------------------------------------------------------------ handlers
    connect(DBGrid4, &QAbstractItemView::doubleClicked, this,
            [this] { janela::Protege([this] { AbreAntParcDetermNota(QString()); }); });
    // The clicked index is not used: the method reads the note from the grid's current row. The
    // call goes through janela::Protege because Qt does not support an exception leaving a slot.
    connect(DBGrid7, &QAbstractItemView::doubleClicked, this,
            [this] { janela::Protege([this] { AbreAntTotalDetermNota(QString()); }); });
    for (QRadioButton* r : Radios5)
        connect(r, &QRadioButton::clicked, this,
                [this] { janela::Protege([this] { AbreAntParcDetermNota(QString()); }); });
    // The choice changes the query and not just the visible columns, so a click loads the note
    // again. The clicked signal comes from the user's click and not from setChecked, so marking a
    // button in code loads nothing.
    for (QRadioButton* r : Radios4)
        connect(r, &QRadioButton::clicked, this,
                [this] { janela::Protege([this] { AbreAntTotalDetermNota(QString()); }); });
    // No check for a year here: the partial list also opens without one, passing an empty year to
    // its query.
    connect(ComboBox2, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { janela::Protege([this] { AbreAntParcPorNota(QString()); }); });
    connect(ComboBox3, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        janela::Protege([this] {
            // Position 0 is not taken as a year, and -1 is Qt's value for a combo with no
            // selection. The message is given here because AbreAntTotalPorNota returns silently in
            // the same case.
            if (ComboBox3->currentIndex() <= 0) {
                ui::ShowMessage(QStringLiteral("selecione o ano"));
                return;
            }
            AbreAntTotalPorNota(QString());
        });
    });
    AoClicar(this, BitBtn8, [this] { ImprimeParcPorNota(); });
    AoClicar(this, BitBtn6, [this] { ImprimeParcDetermNota(); });
    AoClicar(this, BitBtn13, [this] { ImprimeTotalPorNota(); });
    AoClicar(this, BitBtn15, [this] { ImprimeTotalDetermNota(); });
}

// ================================================================= entries

int TFrConsultas2::MostraAntParcPorNota(const QString& ano) {
    // The combo has to be filled before the list is opened, since AbreAntParcPorNota takes the
    // year from the combo and not from the parameter.
    return Exibe([&] {
        PreencheAnos(ComboBox2, ano);
        AbreAntParcPorNota(QString());
    });
}

int TFrConsultas2::MostraAntTotalPorNota(const QString& ano) {
    return Exibe([&] {
        PreencheAnos(ComboBox3, ano);
        AbreAntTotalPorNota(QString());
        // Shown again because AbreAntTotalPorNota returns before its own Mostra when no year is
        // selected. Without this line the window would not be brought to the total page in that
        // case.
        Mostra(TabSheet(3), TabSheet3_1);
    });
}

// ========================================================= fill operations

QString TFrConsultas2::FormaCalculo() const {
    // The codes run against the positions: the first option, "Diferença de Alíquotas", gives "1",
    // and the second, "Débito x Crédito", gives "0". The list and the item calculation both call
    // this, so a note is opened with the form marked at that moment.
    return ItemMarcado(Radios3) == 0 ? QStringLiteral("1") : QStringLiteral("0");
}

// Loads the partial list, with or without a year, and then brings its page forward. The ordem text
// goes to the query as received, and the callers in these handlers pass it empty.
void TFrConsultas2::AbreAntParcPorNota(const QString& ordem) {
    // Only positions above 0 count as a year. At 0 or -1 the year stays empty, and Label127 is
    // then cleared as well.
    const QString ano = ComboBox2->currentIndex() > 0 ? ComboBox2->currentText() : QString();
    const QString forma = FormaCalculo();
    Carrega(DBGrid4, kLargura, [&] { return Dm().AudAntParcTotNota(servico.Estab.CODIGO, ano, forma, ordem); });
    Label127->setText(text::TextoParaJanela(ano));
    PintaPainel(Panel8, Geralbrevanton::CorTelaAntParcial);
    PintaPainel(Panel9, Geralbrevanton::CorTelaAntParcial);
    Label9->setText(text::TextoParaJanela(ListaRelatorios.TituloRelatorio(43)));
    // Comes last, so if the load throws, the user stays on the current page and the labels keep
    // the text of the previous load.
    Mostra(TabSheet(2), TabSheet2_1);
}

void TFrConsultas2::AbreAntTotalPorNota(const QString& ordem) {
    // Unlike the partial list, this one needs a year. Without it nothing is loaded and the grid,
    // labels and visible page stay as they are.
    if (ComboBox3->currentIndex() <= 0) return;
    const QString ano = ComboBox3->currentText();
    Carrega(DBGrid7, kLargura, [&] { return Dm().AudAntTotalTotNota(servico.Estab.CODIGO, ano, QString(), ordem); });
    Label128->setText(text::TextoParaJanela(ano));
    PintaPainel(Panel11, Geralbrevanton::CorTelaAntTotal);
    PintaPainel(Panel12, Geralbrevanton::CorTelaAntTotal);
    Label26->setText(text::TextoParaJanela(ListaRelatorios.TituloRelatorio(33)));
    Mostra(TabSheet(3), TabSheet3_1);
}

void TFrConsultas2::AbreAntParcDetermNota(const QString& ordem) {
    // No note under the cursor: nothing to ask the database.
    const QString nota = Campo(DBGrid4, "CODIGO_NOTA");
    if (nota.isEmpty()) return;
    // The year comes from the note's row and not from ComboBox2, because the partial list may have
    // been opened with no year chosen.
    const QString ano = Campo(DBGrid4, "ANO");
    const QString forma = FormaCalculo();
    Carrega(DBGrid5, kLargura,
            [&] { return Dm().AudAntParcItensNota(servico.Estab.CODIGO, ano, forma, nota, ordem); });
    // Applied after the load, when the grid has the columns of this query. The widths are listed
    // in column order, so a change to the query's columns needs a matching change here.
    Rotinasgerais::LimitaTamanhosColsDBGrid(
        Larguras({60, 60, 60, 105, 300, 60, 70, 80, 70, 90, 90, 90, 90, 90, 60, 60, 60, 70, 70, 70, 70, 70}), DBGrid5);
    // The first list holds the captions and the second the fields to total, paired by position.
    // Here they are equal, since the captions are the field names. Both have seven entries, as
    // many as the labels Totais created.
    PreencheTotais(DBGrid5,
                   {QStringLiteral("VLR_PROD"), QStringLiteral("TOT_PROD"), QStringLiteral("DEBITO"),
                    QStringLiteral("CREDITO"), QStringLiteral("SALDO"), QStringLiteral("RECOLHER"), QStringLiteral("QTE")},
                   {QStringLiteral("VLR_PROD"), QStringLiteral("TOT_PROD"), QStringLiteral("DEBITO"),
                    QStringLiteral("CREDITO"), QStringLiteral("SALDO"), QStringLiteral("RECOLHER"), QStringLiteral("QTE")},
                   NomesTotaisParc, ValoresTotaisParc);
    Mostra(TabSheet(2), TabSheet2_2);
}

void TFrConsultas2::AbreAntTotalDetermNota(const QString& ordem) {
    const QString nota = Campo(DBGrid7, "CODIGO_NOTA");
    // The item query needs both a note and a year, so it returns quietly if the list has no
    // current note or the combo no year.
    if (nota.isEmpty() || ComboBox3->currentIndex() <= 0) return;
    // The combo can be used here, unlike on the partial page, because the total list is loaded
    // only with a year selected.
    const QString ano = ComboBox3->currentText();
    // Decides three things that have to agree: the query, the column widths and the field names to
    // total.
    const bool todos = ItemMarcado(Radios4) == 1;
    const QString estab = servico.Estab.CODIGO;
    Carrega(DBGrid8, kLargura, [&] {
        return todos ? Dm().AudAntecTotalDetermNota_2(estab, ano, QString(), nota, ordem)
                     : Dm().AudAntecTotalDetermNota(estab, ano, QString(), nota, ordem);
    });
    // The captions are the same for both layouts, while the fields behind them differ. "BC SUBST",
    // for example, totals C_BCSUBST_ADOT with all the fields and BC_ADOTADA with the selected
    // ones.
    const QStringList nomes{QStringLiteral("VLR_PROD"), QStringLiteral("BC SUBST"), QStringLiteral("DEBITO"),
                            QStringLiteral("CREDITO"),  QStringLiteral("SALDO"),    QStringLiteral("RECOLHER"),
                            QStringLiteral("QTE")};
    if (todos) {
        // The two queries order their columns differently: the width of 315 is fourth in this list
        // and seventh in the one for the selected fields.
        Rotinasgerais::LimitaTamanhosColsDBGrid(
            Larguras({60, 60, 70, 315, 60, 95, 115, 80, 70, 90, 90, 90, 90, 90, 60, 60, 60, 70, 70, 70, 70, 70}),
            DBGrid8);
        PreencheTotais(DBGrid8, nomes,
                       {QStringLiteral("V_VALORPRODUTO"), QStringLiteral("C_BCSUBST_ADOT"),
                        QStringLiteral("C_ANT_DEBITO"), QStringLiteral("C_CRED_ADOTAD0"), QStringLiteral("C_ANT_DEVIDA"),
                        QStringLiteral("C_ANT_RECOLHER"), QStringLiteral("V_QUANTIDADE")},
                       NomesTotaisTot, ValoresTotaisTot);
    } else {
        Rotinasgerais::LimitaTamanhosColsDBGrid(
            Larguras({60, 60, 70, 50, 60, 95, 315, 80, 70, 90, 90, 90, 90, 90, 60, 60, 60, 70, 70, 70, 70, 70}),
            DBGrid8);
        PreencheTotais(DBGrid8, nomes,
                       {QStringLiteral("VLR_PROD"), QStringLiteral("BC_ADOTADA"), QStringLiteral("DEBITO"),
                        QStringLiteral("CREDITO"), QStringLiteral("SALDO"), QStringLiteral("RECOLHER"),
                        QStringLiteral("QTE")},
                       NomesTotaisTot, ValoresTotaisTot);
    }
    Mostra(TabSheet(3), TabSheet3_3);
}

// ================================================================ printing

namespace {

fb::Query* Dados(ui::DBGrid* grade) {
    // A grid with no data source has had no query opened, so printing stops with a message instead
    // of using a null source.
    if (!grade->dataSource()) throw Rotinasgerais::Erro(QStringLiteral("nenhuma consulta aberta para imprimir"));
    // This is the grid's own query and not a copy, so a report that walks it moves through the
    // same rows the grid is showing.
    return grade->DataSet();
}

}  // namespace

// The year printed is the one in Label127, written at the last load, so it matches the rows in the
// grid. It is empty when the list was opened without a year.
void TFrConsultas2::ImprimeParcPorNota() { ImprimeTotaisPorNotaAntParcial(Dados(DBGrid4), Label127->text()); }

void TFrConsultas2::ImprimeParcDetermNota() { ImprimeCalculosItensAntParcialNovo(Dados(DBGrid5)); }

void TFrConsultas2::ImprimeTotalPorNota() {
    // Taken before the grid is disabled: if no query is open, Dados throws and the grid is left
    // enabled.
    fb::Query* q = Dados(DBGrid7);
    // The list's cursor stays where it is while its report walks the rows.
    DBGrid7->setEnabled(false);
    try {
        // An empty or non-numeric signature box becomes 0, the same value the box starts with.
        ImprimeTotaisPorNotaAntTotal(q, Label128->text(), Edit2->text().trimmed().toInt());
    } catch (...) {
        // Enables the grid again before passing the error on; otherwise a failed report would
        // leave the list unusable.
        DBGrid7->setEnabled(true);
        throw;
    }
    DBGrid7->setEnabled(true);
}

void TFrConsultas2::ImprimeTotalDetermNota() {
    // The layout with all the fields has other column names, such as V_QUANTIDADE in place of QTE,
    // and is turned away before the report is called.
    if (ItemMarcado(Radios4) != 0) {
        ui::ShowMessage(
            QStringLiteral("só pode imprimir consulta de campos selecionados. Escolha em EXIBIR CAMPOS acima"));
        return;
    }
    // Uses the signature box of this page. It is separate from Edit2 on the list page, so a
    // signature picked there does not carry over here.
    ImprimeCalculosItensAntTotalNovo(Dados(DBGrid8), Edit3->text().trimmed().toInt());
}
