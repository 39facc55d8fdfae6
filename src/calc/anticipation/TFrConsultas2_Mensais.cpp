// Pages 13 and 14 of the second query window: what makes up one month of
// total and of partial anticipation, one sub-page per component of the
// monthly summary (the items' calculation, the retained at source or, for
// partial anticipation, the month's limit rows, the payments, the
// assessments and the denunciations). Each sub-page's totals are the
// month's figures of the summary: the payments a summary does not count (a
// DAE not accepted) are listed and left out of the totals, and the partial
// calculation is listed in the form of the summary it explains. The retained
// at source of total anticipation lists what the summary deducts: the items'
// admitted retention and the register's accepted rows.
//
// A year or month that is not a whole number never reaches the database:
// the query methods refuse it with their own message.

#include "calc/anticipation/TFrConsultas2.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "reports/Triagemrelatorios2.h"
#include "calc/anticipation/TFrConfigEmp.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "editors/TFrEditaNotaEnt.h"
#include "editors/TFrEditaNotaEntComum.h"
#include "mva/JanelasMvaComum.h"
#include "db/application/TListRelatorios.h"
#include "text/BrFormat.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace mvajanelas;
using namespace consultas2;

namespace {

// Both fill operations pass this same value to Carrega, so the ten monthly grids are loaded alike.
constexpr int kLarguraMes = 150;

// What one sub-page is called and shows.
struct DescSub {
    const char* pagina;
    const char* titulo;
    const char* retorna;
    const char* grade;
    // This list and rotulos run in parallel: the builder counts by rotulos and takes the caption
    // at the same position, so a caption must exist for each label name.
    std::vector<const char*> nomesTotais;  // captions of the " TOTAIS " values
    std::vector<const char*> rotulos;      // object names of the value labels
    // Null means a sub-page without a year filter. The builder tests only this field, so an entry
    // that sets it must also give imprime and receitas.
    const char* combo = nullptr;
    const char* imprime = nullptr;
    const char* receitas = nullptr;
};

// A note code of the grid's row as a whole number, 0 when it is none.
int CodigoNota(ui::DBGrid* g, const char* campo) {
    bool ok = false;
    // The whole text has to be a number: " 42 " gives 42, while "42a", a blank and "-5" all give
    // 0, which the callers take as "no note to open".
    const int codigo = Campo(g, campo).trimmed().toInt(&ok);
    return ok && codigo > 0 ? codigo : 0;
}

// Entry 0 and an empty selection (-1) both count as no year chosen; only the entries from 1 on
// yield their text.
QString AnoDoCombo(const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); }

// The sum of a column over the rows the summary counts (CONTADO 1 when the
// list carries that column); the query is left on its first row.
fb::Decimal SomaContados(fb::Query& q, const QString& coluna) {
    // The column is looked up once, before the loop. Lists without it have all their rows added.
    const bool marcado = q.FieldIndex(QStringLiteral("CONTADO")) >= 0;
    // The sum starts as zero with two decimal places, so an empty list still gives a printable
    // total.
    fb::Decimal s{0, -2};
    for (q.First(); !q.Eof(); q.Next()) {
        if (marcado && q.FieldByName(QStringLiteral("CONTADO")).AsInteger() != 1) continue;
        const fb::Field f = q.FieldByName(coluna);
        // Null values add nothing. With rows of 100.00 counted, 50.00 not counted and a counted
        // null, the result is 100.00.
        if (!f.IsNull()) s = editanotaent::Soma(s, f.AsDecimal());
    }
    // The walk uses the grid's own query and leaves it at the end, so without this the current row
    // would not be a usable one.
    q.First();
    return s;
}

// The plain decimal number of the calculation and payment totals: two places
// at most, no thousands separator, no trailing zeros.
QString Simples(fb::Decimal d) { return text::FormatFloat(QStringLiteral("0.##"), d.rescaled(-2).value, -2); }

}  // namespace

// Pages 13 and 14 have the same structure, so a table describes them and one loop builds both. The
// named members are then pointed at the finished widgets, and only after that are the signals
// connected, since the connections need those pointers.
void TFrConsultas2::ConstroiMensais() {
    struct DescPagina {
        int numero;
        const char* controle;
        const char* topo;
        const char* radio;
        const char* exporta;
        // Exactly five entries are expected, and their position matters: it is the sub-page index
        // that MostraMes and the fill operations use (0 calculation, 1 retained or limits, 2
        // payments, 3 assessments, 4 denunciations).
        std::vector<DescSub> subs;
        // Points to the member that receives the widgets, so the loop fills Pagina13 and Pagina14
        // directly and not a copy.
        PaginaMes* p;
    };
    const DescPagina paginas[] = {
        {13,
         "PageControlTab13",
         "CONSULTAS DE ANTECIPAÇÃO TOTAL NO MES/ANO",
         "RadioGroup7",
         "Button83",
         {{"TabSheet13_1", "CÁLCULOS", "BitBtn61", "DBGrid28", {"ANT. DEVIDA"}, {"Label131"}},
          {"TabSheet13_2",
           "RETIDOS NA FONTE",
           "BitBtn62",
           "DBGrid29",
           {"ICMS ST", "ICMS ST RET", "ICMS ST DEST", "RETENÇÃO ADMITIDA"},
           {"Label142", "Label144", "Label146", "Label148"}},
          {"TabSheet13_3",
           "DAES PAGOS",
           "BitBtn63",
           "DBGrid30",
           {"PRINCIPAL", "JUROS", "ACRÉSCIMOS", "MULTA", "TOTAL DAE"},
           {"Label153", "Label155", "Label157", "Label159", "Label161"}},
          {"TabSheet13_4", "AUTOS / NOTIFICAÇÕES", "BitBtn64", "DBGrid31", {"VALOR DÉBITO"}, {"Label163"},
           "ComboBox4", "Button10", "Button16"},
          {"TabSheet13_5", "DENÚNCIAS EXPONTÂNEAS", "BitBtn65", "DBGrid32", {"VALOR DÉBITO"}, {"Label165"},
           "ComboBox5", "Button11", "Button17"}},
         &Pagina13},
        {14,
         "PageControlTab14",
         "CONSULTAS DE ANTECIPAÇÃO PARCIAL NO MES/ANO",
         "RadioGroup6",
         "Button84",
         {{"TabSheet14_1", "CÁLCULOS", "BitBtn66", "DBGrid28x", {"ANT. DEVIDA"}, {"Label188"}},
          {"TabSheet14_2", "LIMITES MENSAIS", "BitBtn67", "DBGrid29x", {"LIMITE MENSAL"}, {"Label190"}},
          {"TabSheet14_3",
           "DAES PAGOS",
           "BitBtn68",
           "DBGrid30x",
           {"PRINCIPAL", "JUROS", "ACRÉSCIMOS", "MULTA", "TOTAL DAE"},
           {"Label210", "Label214", "Label216", "Label218", "Label212"}},
          {"TabSheet14_4", "AUTOS / NOTIFICAÇÕES", "BitBtn69", "DBGrid31x", {"VALOR DÉBITO"}, {"Label220"},
           "ComboBox6", "Button12", "Button19"},
          {"TabSheet14_5", "DENÚNCIAS EXPONTÂNEAS", "BitBtn70", "DBGrid32x", {"VALOR DÉBITO"}, {"Label222"},
           "ComboBox7", "Button13", "Button15"}},
         &Pagina14},
    };
    for (const DescPagina& d : paginas) {
        PaginaMes& p = *d.p;
        QWidget* pagina = TabSheet(d.numero);
        auto* l = new QVBoxLayout(pagina);
        l->setContentsMargins(0, 0, 0, 0);
        p.topo = Titulo(pagina, QString::fromUtf8(d.topo));
        // A label does not paint its own background by default; this lets the colour set by
        // ExibeDebitosMes show.
        p.topo->setAutoFillBackground(true);
        l->addWidget(p.topo);
        p.paginas = NovasPaginas(pagina, d.controle);
        l->addWidget(p.paginas, 1);
        // The count is fixed, so a table entry with fewer than five sub-pages would be read past
        // its end.
        for (int i = 0; i < 5; ++i) {
            const DescSub& s = d.subs[size_t(i)];
            SubMes& sub = p.sub[i];
            sub.pagina = NovaPagina(p.paginas, s.pagina, QString::fromUtf8(s.titulo));
            auto* sl = new QVBoxLayout(sub.pagina);
            // Title, return button and totals share one container so that the whole header can be
            // coloured at once.
            sub.cabecalho = new QWidget(sub.pagina);
            sub.cabecalho->setObjectName(QLatin1String(s.pagina) + QStringLiteral("_Cabecalho"));
            auto* cl = new QHBoxLayout(sub.cabecalho);
            sub.titulo = Titulo(sub.cabecalho, QString::fromUtf8(s.titulo));
            sub.retorna = Botao(sub.cabecalho, s.retorna, QStringLiteral("&Retorna"));
            cl->addWidget(sub.retorna);
            cl->addWidget(sub.titulo);
            auto* totais = new QGroupBox(QStringLiteral(" TOTAIS "), sub.cabecalho);
            auto* tl = new QHBoxLayout(totais);
            for (size_t t = 0; t < s.rotulos.size(); ++t) {
                auto* legenda = new QLabel(QString::fromUtf8(s.nomesTotais[t]), totais);
                QLabel* valor = NovoRotulo(totais, QLatin1String(s.rotulos[t]));
                valor->setMinimumWidth(90);
                legenda->setBuddy(valor);
                tl->addWidget(legenda);
                tl->addWidget(valor);
                // Labels are appended in table order and later filled by position, so the column
                // lists of the fill operations must follow the same order. Building the pages
                // twice would append a second set.
                sub.totais.push_back(valor);
            }
            cl->addWidget(totais);
            cl->addStretch(1);
            sl->addWidget(sub.cabecalho);
            auto* barra = new QHBoxLayout;
            // Only the calculation sub-page offers the double click choice and the export. The
            // choice starts at option 0, which opens the note.
            if (i == 0) {
                p.grupoDuploClique = GrupoRadio(sub.pagina, d.radio, QStringLiteral(" No Duplo Clique "),
                                                {QStringLiteral("Abre Nota"), QStringLiteral("Retorna Ítem")}, 0,
                                                p.duploClique);
                p.exporta = Botao(sub.pagina, d.exporta, QStringLiteral("Exporta como Planilha"));
                barra->addWidget(p.grupoDuploClique);
                barra->addWidget(p.exporta);
            }
            // Only the assessments and denunciations get this part. On the other sub-pages anos,
            // imprime and receitas are not assigned here, and MostraMes tests anos before filling
            // it.
            if (s.combo) {
                auto* grupoAno = new QGroupBox(QStringLiteral(" ANO "), sub.pagina);
                auto* gl = new QHBoxLayout(grupoAno);
                sub.anos = new QComboBox(grupoAno);
                sub.anos->setObjectName(QLatin1String(s.combo));
                sub.anos->setMinimumWidth(160);
                sub.anos->setAccessibleName(QStringLiteral("ANO"));
                gl->addWidget(sub.anos);
                sub.imprime = Botao(sub.pagina, s.imprime, QStringLiteral("Imprime"));
                sub.receitas = Botao(sub.pagina, s.receitas, QStringLiteral("Config. Receitas"));
                barra->addWidget(grupoAno);
                barra->addWidget(sub.imprime);
                barra->addWidget(sub.receitas);
            }
            barra->addStretch(1);
            sl->addLayout(barra);
            sub.grade = Grade(sub.pagina, s.grade);
            sl->addWidget(sub.grade, 1);
        }
    }
    // From here the named members are second names for widgets already held in the page
    // structures. The names ending in x belong to page 14, and both names refer to the same
    // object.
    DBGrid28 = Pagina13.sub[0].grade;
    DBGrid29 = Pagina13.sub[1].grade;
    DBGrid30 = Pagina13.sub[2].grade;
    DBGrid31 = Pagina13.sub[3].grade;
    DBGrid32 = Pagina13.sub[4].grade;
    DBGrid28x = Pagina14.sub[0].grade;
    DBGrid29x = Pagina14.sub[1].grade;
    DBGrid30x = Pagina14.sub[2].grade;
    DBGrid31x = Pagina14.sub[3].grade;
    DBGrid32x = Pagina14.sub[4].grade;
    ComboBox4 = Pagina13.sub[3].anos;
    ComboBox5 = Pagina13.sub[4].anos;
    ComboBox6 = Pagina14.sub[3].anos;
    ComboBox7 = Pagina14.sub[4].anos;
    Button83 = Pagina13.exporta;
    Button84 = Pagina14.exporta;
    Button10 = Pagina13.sub[3].imprime;
    Button11 = Pagina13.sub[4].imprime;
    Button12 = Pagina14.sub[3].imprime;
    Button13 = Pagina14.sub[4].imprime;
    // The button numbers do not follow the page order, so check the pairing here before using one:
    // Button19 goes with the assessments of page 14 and Button15 with its denunciations.
    Button16 = Pagina13.sub[3].receitas;
    Button17 = Pagina13.sub[4].receitas;
    Button19 = Pagina14.sub[3].receitas;
    Button15 = Pagina14.sub[4].receitas;

    // The actions that leave this window are held in function members. The handlers look the
    // member up at the moment of the click, so assigning another function later changes what they
    // do without reconnecting.
    AbreNotaEnt = [](int codigo) { ExecutaEditaNotaEnt(codigo); };
    ConfiguraReceitas = [] { JanelaSobDemanda(FrConfigEmp).Executa(); };

    // Double clicks: the calculation grids open the note or return the item;
    // the retained list of total anticipation opens its note; the payments,
    // assessments and denunciations of total anticipation are pickers.
    connect(DBGrid28, &QAbstractItemView::doubleClicked, this,
            [this] { janela::Protege([this] { DuploCliqueCalculo(Pagina13); }); });
    connect(DBGrid28x, &QAbstractItemView::doubleClicked, this,
            [this] { janela::Protege([this] { DuploCliqueCalculo(Pagina14); }); });
    connect(DBGrid29, &QAbstractItemView::doubleClicked, this, [this] {
        janela::Protege([this] {
            // A row whose CODIGONOTA is blank or not a positive number yields 0, and the double
            // click then does nothing.
            if (const int nota = CodigoNota(DBGrid29, "CODIGONOTA")) AbreNotaEnt(nota);
        });
    });
    for (ui::DBGrid* g : {DBGrid30, DBGrid31, DBGrid32})
        connect(g, &QAbstractItemView::doubleClicked, this, [this, g] {
            // Accepting ends the Exibe call in MostraMes, which then takes CODIGO from the row
            // that was double clicked.
            if (LinhaAtual(g)) accept();
        });

    // The year combos of the assessments and denunciations run their page.
    const std::pair<QComboBox*, std::function<void()>> combos[] = {
        {ComboBox4, [this] { ExibeAutosNotifAntTotal(QString()); }},
        {ComboBox5, [this] { ExibeDenunExpAntTotal(QString()); }},
        {ComboBox6, [this] { ExibeAutosNotifAntParcial(QString()); }},
        {ComboBox7, [this] { ExibeDenunExpAntParcial(QString()); }},
    };
    for (const auto& c : combos) {
        // The function is copied for the connection because the array is local and no longer
        // exists when a year is picked.
        const auto roda = c.second;
        // The overload is named because the signal has had more than one form in Qt 5. Qt emits it
        // for index changes made by code as well as by the user.
        connect(c.first, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [roda] { janela::Protege(roda); });
    }

    // Prints of the assessments and denunciations with the combo's year.
    ImprimeDebitos = [](int relatorio, fb::Query* dados, const QString& ano) {
        // These are the same report numbers the fill operations use for the sub-page titles. The
        // partial denunciations, 46, are reached through the default branch.
        switch (relatorio) {
            case 36: ImprimeAutosNotifAntTotal(dados, ano); break;
            case 37: ImprimeDenunciasEspAntTotal(dados, ano); break;
            case 45: ImprimeAutosNotifAntParcial(dados, ano); break;
            default: ImprimeDenunciasEspAntParcial(dados, ano); break;
        }
    };
    // Each row ties a print button to the grid it prints, the combo that gives the year and the
    // report number. The number must match the one passed to ExibeDebitosMes for the same grid.
    const std::tuple<QPushButton*, ui::DBGrid*, QComboBox*, int> prints[] = {
        {Button10, DBGrid31, ComboBox4, 36},
        {Button11, DBGrid32, ComboBox5, 37},
        {Button12, DBGrid31x, ComboBox6, 45},
        {Button13, DBGrid32x, ComboBox7, 46},
    };
    for (const auto& [botao, grade, combo, relatorio] : prints) {
        // C++17 does not let a lambda capture names from a structured binding, so they are first
        // copied to ordinary variables.
        ui::DBGrid* g = grade;
        QComboBox* c = combo;
        const int r = relatorio;
        AoClicar(this, botao, [this, g, c, r] {
            // The data source is tested first because DataSet is only meaningful once a query has
            // been opened on the grid.
            if (!g->dataSource()) throw Rotinasgerais::Erro(QStringLiteral("nenhuma consulta aberta para imprimir"));
            // The year is read at the click, so the print gets what the combo shows then, or an
            // empty year when no entry from 1 on is selected.
            ImprimeDebitos(r, g->DataSet(), AnoDoCombo(c));
        });
    }
    for (QPushButton* b : {Button16, Button17, Button19, Button15})
        AoClicar(this, b, [this] { ConfiguraReceitas(); });
}

// ================================================================= entries

int TFrConsultas2::MostraMes(PaginaMes& p, int sub, const QString& ano, const QString& mes, const char* coluna) {
    // The fill operations take only an order and read year and month from these members, so both
    // must be set before Exibe runs.
    AnoMes = ano;
    MesMes = mes;
    // The first index is 0 for total and 1 for partial anticipation, the second is the sub-page.
    // The order has to match the table in ConstroiMensais, or a request would fill one grid and
    // read the code from another.
    const std::function<void(const QString&)> preenche[2][5] = {
        {[this](const QString& o) { ExibeCalcAntTotalMes(o); }, [this](const QString& o) { ExibeRetidosAntTotalMes(o); },
         [this](const QString& o) { ExibeDaesAntTotalMes(o); }, [this](const QString& o) { ExibeAutosNotifAntTotal(o); },
         [this](const QString& o) { ExibeDenunExpAntTotal(o); }},
        {[this](const QString& o) { ExibeCalcAntParcMes(o); }, [this](const QString& o) { ExibeRetidosAntParcMes(o); },
         [this](const QString& o) { ExibeDaesAntParcMes(o); }, [this](const QString& o) { ExibeAutosNotifAntParcial(o); },
         [this](const QString& o) { ExibeDenunExpAntParcial(o); }},
    };
    ui::DBGrid* grade = p.sub[sub].grade;
    int codigo = 0;
    const int r = Exibe(
        [&] {
            // The combo is filled before the page because ExibeDebitosMes reads its selected entry
            // to decide the year.
            if (p.sub[sub].anos) PreencheAnos(p.sub[sub].anos, ano);
            // The page is recognised by its address, so p must be one of the two members and not a
            // copy. Pagina14 with sub 2, for example, runs ExibeDaesAntParcMes.
            preenche[&p == &Pagina13 ? 0 : 1][sub](QString());
        },
        {});
    // The code is read before the grid is released below. A cancelled window, or a value that is
    // not a number, returns 0.
    if (r == QDialog::Accepted) codigo = Campo(grade, coluna).toInt();
    Dm().LiberaGrade(grade);
    return codigo;
}

int TFrConsultas2::MostraCalcAntTotalMes(const QString& ano, const QString& mes) {
    // The calculation queries name their key V_CODIGO, while the other sub-pages use CODIGO; a
    // column that is not in the list could not give back the chosen item.
    return MostraMes(Pagina13, 0, ano, mes, "V_CODIGO");
}
int TFrConsultas2::MostraRetidosAntTotalMes(const QString& ano, const QString& mes) {
    return MostraMes(Pagina13, 1, ano, mes, "CODIGO");
}
int TFrConsultas2::MostraDaesAntTotalMes(const QString& ano, const QString& mes) {
    return MostraMes(Pagina13, 2, ano, mes, "CODIGO");
}
int TFrConsultas2::MostraAutosNotifAntTotal(const QString& ano, const QString& mes) {
    return MostraMes(Pagina13, 3, ano, mes, "CODIGO");
}
int TFrConsultas2::MostraDenunExpAntTotal(const QString& ano, const QString& mes) {
    return MostraMes(Pagina13, 4, ano, mes, "CODIGO");
}
int TFrConsultas2::MostraCalcAntParcMes(const QString& ano, const QString& mes, const QString& forma) {
    // The form must be stored before MostraMes, because ExibeCalcAntParcMes reads it while the
    // window is being filled.
    FormaCalcParcMes = forma;
    return MostraMes(Pagina14, 0, ano, mes, "V_CODIGO");
}
int TFrConsultas2::MostraRetidosAntParcMes(const QString& ano, const QString& mes) {
    return MostraMes(Pagina14, 1, ano, mes, "CODIGO");
}
int TFrConsultas2::MostraDaesAntParcMes(const QString& ano, const QString& mes) {
    return MostraMes(Pagina14, 2, ano, mes, "CODIGO");
}
int TFrConsultas2::MostraAutosNotifAntParcial(const QString& ano, const QString& mes) {
    return MostraMes(Pagina14, 3, ano, mes, "CODIGO");
}
int TFrConsultas2::MostraDenunExpAntParcial(const QString& ano, const QString& mes) {
    return MostraMes(Pagina14, 4, ano, mes, "CODIGO");
}

void TFrConsultas2::DuploCliqueCalculo(PaginaMes& p) {
    ui::DBGrid* g = p.sub[0].grade;
    if (!LinhaAtual(g)) return;
    // Option 1 closes the window and lets MostraMes return V_CODIGO. Otherwise the note is opened
    // and this window is not accepted, so the user can go on to another row.
    if (ItemMarcado(p.duploClique) == 1) {
        accept();
        return;
    }
    if (const int nota = CodigoNota(g, "V_CODIGONOTA")) AbreNotaEnt(nota);
}

// ========================================================= fill operations

void TFrConsultas2::ExibeValoresMes(PaginaMes& p, int sub, const QStringList& colunas, bool formatado,
                                    const std::function<ui::DataSource*(const QString&, const QString&)>& abre) {
    SubMes& s = p.sub[sub];
    // Local copies are handed to the query, so one load works with a single year and month from
    // start to end.
    const QString ano = AnoMes, mes = MesMes;
    Carrega(s.grade, kLarguraMes, [&] { return abre(ano, mes); });
    // The query belongs to the grid and exists only after Carrega, so the totals cannot be worked
    // out earlier.
    fb::Query& q = *s.grade->DataSet();
    // Column i goes to label i, and the loop stops at the shorter of the two lists. Each column is
    // summed in its own pass, so the payments list is walked five times.
    for (int i = 0; i < colunas.size() && i < int(s.totais.size()); ++i) {
        const fb::Decimal soma = SomaContados(q, colunas[i]);
        // The flag chooses how the totals look. In the plain form 1234.50 is shown as 1234.5 and
        // 10.00 as 10.
        s.totais[size_t(i)]->setText(
            text::TextoParaJanela(formatado ? editanotaent::FormataExato(soma) : Simples(soma)));
    }
    Mostra(TabSheet(&p == &Pagina13 ? 13 : 14), s.pagina);
}

void TFrConsultas2::ExibeDebitosMes(PaginaMes& p, int sub, bool total, int relatorio,
                                    const std::function<ui::DataSource*(const QString&, const QString&)>& abre) {
    // Only sub-pages 3 and 4 may be passed here, since they alone have a year combo and its
    // pointer is used without a test.
    SubMes& s = p.sub[sub];
    // A year picked in the combo becomes the year asked for from now on.
    if (s.anos->currentIndex() > 0) AnoMes = s.anos->currentText();
    // Taken after the combo has been looked at, so the query sees the new year: if 2023 was asked
    // for and 2021 is picked, it runs for 2021 with the month unchanged.
    const QString ano = AnoMes, mes = MesMes;
    Carrega(s.grade, kLarguraMes, [&] { return abre(ano, mes); });
    // These sub-pages have a single total, so the sum of VLR_DEBITO goes to label 0.
    s.totais[0]->setText(text::TextoParaJanela(
        editanotaent::FormataExato(SomaContados(*s.grade->DataSet(), QStringLiteral("VLR_DEBITO")))));
    if (total) {
        // For total anticipation both sub-pages get the same header colour, and the page title is
        // left alone.
        PintaPainel(s.cabecalho, 0x00FFFF);  // yellow
    } else if (sub == 3) {
        PintaPainel(s.cabecalho, 0x00FF00);  // lime
        // The top title belongs to the whole page and is shared by its five sub-pages. The partial
        // denunciations, sub-page 4, match neither branch and paint nothing.
        PintaPainel(p.topo, 0x00FF00);
    }
    // Replaces the caption given when the page was built, so that screen and print take their
    // title from the same report number.
    s.titulo->setText(text::TextoParaJanela(ListaRelatorios.TituloRelatorio(relatorio)));
    Mostra(TabSheet(total ? 13 : 14), s.pagina);
}

void TFrConsultas2::ExibeCalcAntTotalMes(const QString& ordem) {
    ExibeValoresMes(Pagina13, 0, {QStringLiteral("C_ANT_RECOLHER")}, false,
                    [&](const QString& a, const QString& m) { return Dm().AuditCsAntecipTribTotal(a, m, ordem); });
}

void TFrConsultas2::ExibeRetidosAntTotalMes(const QString& ordem) {
    // The four columns stand in the order of the labels Label142, Label144, Label146 and Label148;
    // changing one list without the other would put sums under the wrong captions.
    ExibeValoresMes(Pagina13, 1,
                    {QStringLiteral("VICMSST"), QStringLiteral("VICMSSTRET"), QStringLiteral("VICMSSTDEST"),
                     QStringLiteral("VRET_ADMITIDA")},
                    true, [&](const QString& a, const QString& m) { return Dm().RetidosAntecTotalMes(a, m, ordem); });
}

void TFrConsultas2::ExibeDaesAntTotalMes(const QString& ordem) {
    ExibeValoresMes(Pagina13, 2,
                    {QStringLiteral("VALOR_PRINC"), QStringLiteral("JUROS"), QStringLiteral("ACRESC"),
                     QStringLiteral("MULTA"), QStringLiteral("TOTAL")},
                    false, [&](const QString& a, const QString& m) { return Dm().DaesAntecTotalMes(a, m, ordem); });
}

void TFrConsultas2::ExibeAutosNotifAntTotal(const QString& ordem) {
    ExibeDebitosMes(Pagina13, 3, true, 36,
                    [&](const QString& a, const QString& m) { return Dm().CsATot_AutosNotifAnoMes(a, m, ordem); });
}

void TFrConsultas2::ExibeDenunExpAntTotal(const QString& ordem) {
    ExibeDebitosMes(Pagina13, 4, true, 37,
                    [&](const QString& a, const QString& m) { return Dm().CsATot_DenunExpAnoMes(a, m, ordem); });
}

void TFrConsultas2::ExibeCalcAntParcMes(const QString& ordem) {
    // The form of the summary the page explains.
    const bool diferenca = FormaCalcParcMes.trimmed() == QLatin1String("1");
    ExibeValoresMes(Pagina14, 0, {QStringLiteral("C_ANT_RECOLHER")}, false,
                    [&](const QString& a, const QString& m) {
                        return diferenca ? Dm().AuditCsAntecipTribParcial_1(a, m, ordem)
                                         : Dm().AuditCsAntecipTribParcial_2(a, m, ordem);
                    });
}

void TFrConsultas2::ExibeRetidosAntParcMes(const QString& ordem) {
    // Despite the method's name, partial anticipation has no retained list here: the sub-page
    // shows the month's limit rows, and its one total is the sum of VLR_LIMITE.
    ExibeValoresMes(Pagina14, 1, {QStringLiteral("VLR_LIMITE")}, true,
                    [&](const QString& a, const QString& m) { return Dm().LimitesMensaisAntParcMes(a, m, ordem); });
}

void TFrConsultas2::ExibeDaesAntParcMes(const QString& ordem) {
    // The column order is the same as for total anticipation, though the label numbers are not in
    // sequence: TOTAL, the fifth column, goes to Label212.
    ExibeValoresMes(Pagina14, 2,
                    {QStringLiteral("VALOR_PRINC"), QStringLiteral("JUROS"), QStringLiteral("ACRESC"),
                     QStringLiteral("MULTA"), QStringLiteral("TOTAL")},
                    false, [&](const QString& a, const QString& m) { return Dm().DaesAntecParcialMes(a, m, ordem); });
}

void TFrConsultas2::ExibeAutosNotifAntParcial(const QString& ordem) {
    ExibeDebitosMes(Pagina14, 3, false, 45,
                    [&](const QString& a, const QString& m) { return Dm().CsAParc_AutosNotifAnoMes(a, m, ordem); });
}

void TFrConsultas2::ExibeDenunExpAntParcial(const QString& ordem) {
    // The false marks partial anticipation, which sends the result to page 14; 46 is also the
    // number Button13 prints with.
    ExibeDebitosMes(Pagina14, 4, false, 46,
                    [&](const QString& a, const QString& m) { return Dm().CsAParc_DenunExpAnoMes(a, m, ordem); });
}
