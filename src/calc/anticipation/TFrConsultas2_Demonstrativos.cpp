// Pages 20, 21 and 23 of the second query window: the payments that make up
// the principal of the anticipation summaries, every monthly debit
// statement of assessments and denunciations, and the other abatements of
// one year of each anticipation with their printed report.

#include "calc/anticipation/TFrConsultas2.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "mva/JanelasMvaComum.h"
#include "reports/TFrRelatorios3.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace mvajanelas;
using namespace consultas2;

namespace {

// Creates the combo and its label as children of pai but puts neither in a layout. The label comes
// back through legenda, so the caller has to place both, as ConstroiDemonstrativos does with
// Linha. Making the combo the label's buddy ties the visible text to it for keyboard focus and
// accessibility.
QComboBox* Combo(QWidget* pai, const char* nome, const QString& rotulo, QLabel*& legenda) {
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumWidth(160);
    legenda = new QLabel(rotulo, pai);
    legenda->setBuddy(c);
    return c;
}

// The year text of a year combo: empty on "SELECIONE O ANO" or nothing.
QString AnoEscolhido(const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); }

// The report window of the program (created at start).
TFrRelatorios3& Relatorios3() {
    // The pointer is tested on each use, so a print click while no report window exists ends in a
    // readable error instead of a null dereference.
    if (!FrRelatorios3) throw Rotinasgerais::Erro(QStringLiteral("janela de relatórios não criada"));
    return *FrRelatorios3;
}

// A grid has no data source until a query has been loaded into it. The test comes before
// DataSet(), so printing with nothing loaded raises an error rather than handing an absent query
// to the report.
fb::Query* Dados(ui::DBGrid* grade) {
    if (!grade->dataSource()) throw Rotinasgerais::Erro(QStringLiteral("nenhuma consulta aberta para imprimir"));
    return grade->DataSet();
}

}  // namespace

// Creates the controls of the three pages and stores them in the window's members. The Mostra and
// Exibe methods below use those members without testing them, so this has to run before any of
// them.
void TFrConsultas2::ConstroiDemonstrativos() {
    {
        QWidget* p = TabSheet(20);
        auto* l = new QVBoxLayout(p);
        l->addWidget(Titulo(p, QStringLiteral("Detalhamento do valor principal do resumo das antecipações PARCIAIS")));
        QLabel* legenda = nullptr;
        ComboBox8 = Combo(p, "ComboBox8", QStringLiteral("ANO:"), legenda);
        BitBtn80 = Botao(p, "BitBtn80", QStringLiteral("&Retorna"));
        Label266 = NovoRotulo(p, QStringLiteral("Label266"));
        l->addLayout(Linha({BitBtn80, legenda, ComboBox8, Label266}));
        DBGrid35 = Grade(p, "DBGrid35");
        l->addWidget(DBGrid35, 1);
        // currentIndexChanged is emitted for changes made by code as well as by the user, so
        // refilling the combo can run this query too. The empty argument means no particular order
        // is requested.
        connect(ComboBox8, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this] { janela::Protege([this] { ExibeDetVlrPrincResAnt(QString()); }); });
    }
    {
        QWidget* p = TabSheet(21);
        auto* l = new QVBoxLayout(p);
        l->addWidget(Titulo(p, QStringLiteral("CONSULTA TODOS OS DEMONSTRATIVOS DE DÉBITOS DAS ANTECIPAÇÕES")));
        QLabel *legendaAno = nullptr, *legendaTipo = nullptr;
        ComboBox9 = Combo(p, "ComboBox9", QStringLiteral("ANO:"), legendaAno);
        ComboBox10 = Combo(p, "ComboBox10", QStringLiteral("Tipo de Antecipação"), legendaTipo);
        ComboBox10->addItems({QStringLiteral("TODOS"), QStringLiteral("Parcial"), QStringLiteral("Total")});
        // Adding items to an empty combo makes Qt select the first one, and -1 takes that
        // selection back so that no type appears chosen. It is done before the connection below,
        // so it starts no query.
        ComboBox10->setCurrentIndex(-1);
        BitBtn81 = Botao(p, "BitBtn81", QStringLiteral("&Retorna"));
        l->addLayout(Linha({BitBtn81, legendaAno, ComboBox9, legendaTipo, ComboBox10}));
        DBGrid36 = Grade(p, "DBGrid36");
        l->addWidget(DBGrid36, 1);
        // Both combos lead to the same fill, which reads the two of them again, so year and type
        // always apply together whichever one changed.
        for (QComboBox* c : {ComboBox9, ComboBox10})
            connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this,
                    [this] { janela::Protege([this] { ExibeTodosDemonstDebito(QString()); }); });
    }
    PageControlTab23 = SubPaginas(TabSheet(23), "PageControlTab23");
    // One row of this table describes one sub-page: first the object names and title, then the
    // addresses of the window members that receive the created widgets. The double pointers are
    // what let a single loop fill different members.
    struct Sub {
        const char* nome;
        const char* tipo;
        const char* rotulo;
        const char* retorna;
        const char* edit;
        const char* procura;
        const char* imprime;
        const char* grade;
        const char* painel;
        QWidget** pagina;
        QLabel** ano;
        QPushButton** botao;
        QLineEdit** caixa;
        QPushButton** imprimir;
        ui::DBGrid** g;
        QWidget** cabecalho;
    };
    // The initialisers are matched to the fields by position. A field added to or moved in Sub
    // needs the same change in both rows, and two swapped names of the same type would still
    // compile.
    const Sub subs[] = {
        {"TabSheet23_1", "ANTECIPAÇÃO TOTAL", "Label299", "BitBtn86", "Edit11", "Button50", "BitBtn88", "DBGrid42",
         "Panel23_1", &TabSheet23_1, &Label299, &BitBtn86, &Edit11, &BitBtn88, &DBGrid42, &Painel23_1},
        {"TabSheet23_2", "ANTECIPAÇÃO PARCIAL", "Label300", "BitBtn87", "Edit12", "Button51", "BitBtn89", "DBGrid43",
         "Panel23_2", &TabSheet23_2, &Label300, &BitBtn87, &Edit12, &BitBtn89, &DBGrid43, &Painel23_2},
    };
    for (const Sub& s : subs) {
        QWidget* p = NovaPagina(PageControlTab23, s.nome, QString::fromUtf8(s.tipo));
        *s.pagina = p;
        auto* l = new QVBoxLayout(p);
        // The header is a widget of its own, kept in Painel23_1 or Painel23_2, so that the entries
        // can colour it without touching the rest of the page.
        auto* cab = new QWidget(p);
        cab->setObjectName(QLatin1String(s.painel));
        *s.cabecalho = cab;
        auto* cl = new QHBoxLayout(cab);
        cl->addWidget(Titulo(cab, QStringLiteral("Consulta Valores Outros Abatimentos")));
        cl->addWidget(Titulo(cab, QString::fromUtf8(s.tipo)));
        *s.ano = NovoRotulo(cab, QLatin1String(s.rotulo), QStringLiteral("ano"));
        cl->addWidget(*s.ano);
        cl->addStretch(1);
        l->addWidget(cab);
        *s.botao = Botao(p, s.retorna, QStringLiteral("&Retorna"));
        auto* assina = new QGroupBox(QStringLiteral(" Tipo de Assinatura "), p);
        auto* al = new QHBoxLayout(assina);
        *s.caixa = new QLineEdit(QStringLiteral("0"), assina);
        (*s.caixa)->setObjectName(QLatin1String(s.edit));
        (*s.caixa)->setAccessibleName(QStringLiteral("Tipo de Assinatura"));
        QPushButton* procura = Botao(assina, s.procura, QStringLiteral("<<- Procura"));
        // The handler gets its own copy of the edit pointer. It runs long after this loop, when s
        // and the local table no longer exist, so capturing either by reference would dangle.
        QLineEdit* caixa = *s.caixa;
        AoClicar(this, procura, [caixa] { ProcuraTipoAssinatura(caixa); });
        al->addWidget(*s.caixa);
        al->addWidget(procura);
        *s.imprimir = Botao(p, s.imprime, QStringLiteral("Imprime"));
        l->addLayout(Linha({*s.botao, assina, *s.imprimir}));
        *s.g = Grade(p, s.grade);
        l->addWidget(*s.g, 1);
    }
    // Grid and label are looked up at the click, not now, so the report gets the rows then loaded
    // and the year text then shown, for instance "ANO: 2020".
    AoClicar(this, BitBtn88,
             [this] { Relatorios3().ImprimeOutrosAbatAntTotal(Dados(DBGrid42), Label299->text()); });
    AoClicar(this, BitBtn89,
             [this] { Relatorios3().ImprimeOutrosAbatAntParcial(Dados(DBGrid43), Label300->text()); });
}

// ================================================================= entries

int TFrConsultas2::MostraDetVlrPrincResAnt(int tipo) {
    // Kept in a member because the year combo's handler runs the fill again without arguments and
    // still needs the type chosen by the caller.
    TipoDetVlrPrinc = tipo;
    int codigo = 0;
    const int r = Exibe(
        [this] {
            PreencheAnos(ComboBox8, QString());
            ExibeDetVlrPrincResAnt(QString());
        },
        {});
    // The code of the current row is read before the grid goes to LiberaGrade. Any result other
    // than Accepted leaves 0, which callers have to take as "nothing chosen".
    if (r == QDialog::Accepted) codigo = Campo(DBGrid35, "CODIGO").toInt();
    Dm().LiberaGrade(DBGrid35);
    return codigo;
}

int TFrConsultas2::MostraTodosDemonstDebito(int, int) {
    int codigo = 0;
    const int r = Exibe([this] {
        // Only the year list is prepared again. The type in ComboBox10 is left as it was, so a
        // type picked in an earlier showing of the same window still filters.
        PreencheAnos(ComboBox9, QString());
        ExibeTodosDemonstDebito(QString());
    });
    if (r == QDialog::Accepted) codigo = Campo(DBGrid36, "CODIGO").toInt();
    Dm().LiberaGrade(DBGrid36);
    return codigo;
}

void TFrConsultas2::MostraOutrosAbatAntTotal(const QString& ano) {
    Edit11->setText(QStringLiteral("0"));
    // The page has no year combo, so the fill takes the year from this member. The total and
    // partial entries share it, and each has to set it before its own Exibe call.
    AnoOutrosAbat = ano;
    Label299->setText(text::TextoParaJanela(QStringLiteral("ANO: ") + ano));
    // The colour is written blue, green, red: 0x00FFFF has no blue and full green and red, which
    // gives yellow. Read as red, green, blue it would be cyan.
    PintaPainel(Painel23_1, 0x00FFFF);  // yellow
    Exibe([this] { ExibeOutrosAbatAntTotal(QString()); }, {DBGrid42});
}

void TFrConsultas2::MostraOutrosAbatAntParcial(const QString& ano) {
    Edit12->setText(QStringLiteral("0"));
    AnoOutrosAbat = ano;
    Label300->setText(text::TextoParaJanela(QStringLiteral("ANO: ") + ano));
    PintaPainel(Painel23_2, 0x00FF00);  // lime
    Exibe([this] { ExibeOutrosAbatAntParcial(QString()); }, {DBGrid43});
}

// ========================================================= fill operations

void TFrConsultas2::ExibeDetVlrPrincResAnt(const QString& ordem) {
    const QString ano = AnoEscolhido(ComboBox8);
    const int tipo = TipoDetVlrPrinc;
    Carrega(DBGrid35, 350, [&] { return Dm().CsDetVlrPrincResAntParc(tipo, ano, ordem); });
    // Summed from the rows just loaded, so it has to follow Carrega. Each change of year passes
    // here again and keeps the total in step with the grid.
    Label266->setText(text::TextoParaJanela(QStringLiteral("TOTAL: ") +
                                            SomaFormatada(*DBGrid35->DataSet(), QStringLiteral("VALOR_PRINC"))));
    Mostra(TabSheet(20));
}

void TFrConsultas2::ExibeTodosDemonstDebito(const QString& ordem) {
    const QString ano = AnoEscolhido(ComboBox9);
    const int i = ComboBox10->currentIndex();
    const QString tipo = i > 0 ? QString::number(i) : QString();
    Carrega(DBGrid36, 350, [&] { return Dm().CsTodosDemonstDebito(tipo, QString(), ano, ordem); });
    Mostra(TabSheet(21));
}

void TFrConsultas2::ExibeOutrosAbatAntTotal(const QString& ordem) {
    const QString ano = AnoOutrosAbat;
    Carrega(DBGrid42, 300, [&] { return Dm().CadATOutrosAbat(ano, ordem); });
    Mostra(TabSheet(23), TabSheet23_1);
}

void TFrConsultas2::ExibeOutrosAbatAntParcial(const QString& ordem) {
    const QString ano = AnoOutrosAbat;
    Carrega(DBGrid43, 300, [&] { return Dm().CadApOutrosAbat(ano, ordem); });
    Mostra(TabSheet(23), TabSheet23_2);
}
