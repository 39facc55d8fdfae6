// "EXIBE CAIXA": yearly totals, monthly totals with the balance sheet, daily
// totals, the movement of a day, of a year and of a month, under the chosen
// cash model; their exports and printouts.

#include "audit/TFrAuditoriasExibeCaixa.h"
#include "common/LeituraEmEspera.h"
#include "common/PerguntaSeAbre.h"

#include "audit/PaginasBancada.h"
#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "audit/RelatoriosCaixa.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "db/query/NotasDeixadas.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "report/Generator.h"
#include "reports/RelatorioNotasDeixadas.h"
#include "reports/RelatoriosComum.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"
#include "ui/PageControl.h"
#include "ui/QueryModel.h"
#include "text/EscritorArquivo.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

using bancada::Botao;
using Rotinasgerais::Erro;

// Page indexes of PageControlTab18_4.
enum Pagina {
    // These values are positions in the page control. The constructor inserts the pages in the
    // order of its nomes array, so the enum and that array have to change together.
    kAnual = 0,
    kMensal = 1,
    kDiario = 2,
    kDia = 3,
    // The two report indexes hold positions 4 and 5, which puts the movement pages at 6 and 7.
    kRelResumo = 4,
    kRelMovimento = 5,
    kMovAno = 6,
    kMovMes = 7,
};

const QString kFiltroHtml = QStringLiteral("arquivos html (*.html *.php);;todos os arquivos (*.*)");

// Appends the grid at the end of the page's layout, so anything meant to stand above it, such as a
// notes panel, has to be added first.
ui::DBGrid* Grade(QWidget* pai, const char* nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    static_cast<QVBoxLayout*>(pai->layout())->addWidget(g, 1);
    return g;
}

// A page with its title line and a row for its buttons.
QHBoxLayout* Cabeca(QWidget* pagina, const QString& titulo) {
    auto* l = static_cast<QVBoxLayout*>(pagina->layout());
    l->addWidget(new QLabel(titulo, pagina));
    // The row enters the layout while still empty. Buttons can therefore be added after the grid
    // is in place and still appear above it.
    auto* botoes = new QHBoxLayout;
    l->addLayout(botoes);
    return botoes;
}

// Needed for registered names and addresses, where "A & B" has to be written as "A &amp;amp; B" to
// leave the markup intact.
QString EscapaHtml(const QString& t) { return t.toHtmlEscaped(); }

// The panel of a page's left-out notes, under its title and buttons.
relatorios::PainelNotasDeixadas* Painel(QWidget* pagina, const char* nome) {
    auto* p = new relatorios::PainelNotasDeixadas(pagina, QString::fromLatin1(nome));
    static_cast<QVBoxLayout*>(pagina->layout())->addWidget(p);
    return p;
}

}  // namespace

// Builds the pages, then connects them as a descent: years to months, months to days or to the
// movement of the year or month, days to one day. Each double click or button loads the level
// below through LeNivel, and each "&Retornar" releases the grid of the level being left.
TFrAuditorias::ExibeCaixa::ExibeCaixa(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    // The page control is looked up by object name and used at once, so the window must have
    // created it before this object is constructed.
    Paginas = janela->findChild<ui::PageControl*>(QStringLiteral("PageControlTab18_4"));
    // The pages in index order; the two report pages hold no controls.
    const char* const nomes[] = {"TabSheet18_4_1", "TabSheet18_4_2", "TabSheet18_4_3", "TabSheet18_4_4",
                                 "TabSheet18_4_5", "TabSheet18_4_6", "TabSheet18_4_7", "TabSheet18_4_8"};
    QWidget* p[8] = {};
    // A page that already exists is reused and only an absent one is created. A reused page needs
    // a QVBoxLayout of its own, because Cabeca, Grade and Painel cast to that type unchecked.
    for (int i = 0; i < 8; ++i) {
        const QString nome = QString::fromLatin1(nomes[i]);
        p[i] = Paginas->pageByName(nome);
        if (!p[i]) {
            p[i] = new QWidget;
            p[i]->setObjectName(nome);
            new QVBoxLayout(p[i]);
            Paginas->insertTab(i, p[i], nome);
        }
    }

    // Yearly totals with the cash model.
    QHBoxLayout* b = Cabeca(p[kAnual], QStringLiteral("TOTAIS ANUAIS"));
    RadioGroup4 = new QGroupBox(QStringLiteral(" tipo de consulta "), p[kAnual]);
    RadioGroup4->setObjectName(QStringLiteral("RadioGroup4"));
    // The buttons get the ids 0 to 2, which Modelo() turns into the models 1 to 3.
    Modelos = new QButtonGroup(RadioGroup4);
    auto* lr = new QVBoxLayout(RadioGroup4);
    const QString itens[] = {QStringLiteral("Modelo 1 - ECF com base em REG14 TOT LIQUIDO"),
                             QStringLiteral("Modelo 2 - ECF com base em REG12 VENDA BRUTAS DIA"),
                             QStringLiteral("Modelo 3 - ECF com base em REG14 TOT LIQUIDO")};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(itens[i], RadioGroup4);
        r->setObjectName(QStringLiteral("RadioGroup4_%1").arg(i));
        Modelos->addButton(r, i);
        lr->addWidget(r);
    }
    // One model is checked from the start, so Modelo() has an answer before the first load. The
    // group is connected further down, and to a signal sent for user clicks only, so no query runs
    // here.
    Modelos->button(0)->setChecked(true);
    static_cast<QVBoxLayout*>(p[kAnual]->layout())->addWidget(RadioGroup4);
    DBGrid78 = Grade(p[kAnual], "DBGrid78");
    QPushButton* retAnual = Botao(p[kAnual], b, "BitBtn79", QStringLiteral("&Retornar"));
    QPushButton* b145 = Botao(p[kAnual], b, "Button145", QStringLiteral("Exporta HTML"));
    b->addStretch(1);

    // Monthly totals, the previous balance and the sheet.
    b = Cabeca(p[kMensal], QStringLiteral("TOTAIS MENSAIS"));
    QPushButton* retMensal = Botao(p[kMensal], b, "BitBtn80", QStringLiteral("&Retornar"));
    QPushButton* b140 = Botao(p[kMensal], b, "Button140", QStringLiteral("Exporta HTML 2"));
    QPushButton* b226 = Botao(p[kMensal], b, "Button226", QStringLiteral("Exporta HTML 1"));
    QPushButton* b228 = Botao(p[kMensal], b, "Button228", QStringLiteral("Exporta Excel"));
    QPushButton* b139 = Botao(p[kMensal], b, "Button139", QStringLiteral("IMPRIME"));
    QPushButton* b227 = Botao(p[kMensal], b, "Button227", QStringLiteral("Exporta para Demonstrativo de Débito"));
    QPushButton* b147 = Botao(p[kMensal], b, "Button147", QStringLiteral("MOVIMENTO DO CAIXA"));
    QPushButton* b157 = Botao(p[kMensal], b, "Button157", QStringLiteral("MOVIMENTO DO CAIXA NO MES"));
    b->addStretch(1);
    NotasForaMensal = Painel(p[kMensal], "NotasForaMensal");
    auto* saldo = new QGroupBox(QStringLiteral(" SALDO ANTERIOR "), p[kMensal]);
    auto* ls = new QHBoxLayout(saldo);
    Edit138 = new QLineEdit(saldo);
    Edit138->setObjectName(QStringLiteral("Edit138"));
    // Shows the balance found by MostraCaixaTotaisMensais. It is only displayed: the sheet and the
    // printout use SaldoAnterior, not this text.
    Edit138->setReadOnly(true);
    ls->addWidget(Edit138);
    auto* corpo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(QStringLiteral("PLANILHA"), p[kMensal]));
    StringGrid4 = new QTableWidget(p[kMensal]);
    StringGrid4->setObjectName(QStringLiteral("StringGrid4"));
    // The sheet is a calculated view of Planilha, and Button226Click and Button228Click export it
    // as it stands, so its cells are not open to typing.
    StringGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    esquerda->addWidget(StringGrid4, 1);
    corpo->addLayout(esquerda, 1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(saldo);
    DBGrid79 = new ui::DBGrid(p[kMensal]);
    DBGrid79->setObjectName(QStringLiteral("DBGrid79"));
    direita->addWidget(DBGrid79, 1);
    corpo->addLayout(direita, 1);
    static_cast<QVBoxLayout*>(p[kMensal]->layout())->addLayout(corpo, 1);

    // Daily totals and the movement of a day.
    b = Cabeca(p[kDiario], QStringLiteral("TOTAIS DIÁRIO"));
    NotasForaDiario = Painel(p[kDiario], "NotasForaDiario");
    DBGrid82 = Grade(p[kDiario], "DBGrid82");
    QPushButton* retDiario = Botao(p[kDiario], b, "BitBtn83", QStringLiteral("&Retornar"));
    QPushButton* b152 = Botao(p[kDiario], b, "Button152", QStringLiteral("Exporta HTML"));
    QPushButton* b151 = Botao(p[kDiario], b, "Button151", QStringLiteral("IMPRIME"));
    b151->setEnabled(false);  // prints nothing
    b->addStretch(1);
    b = Cabeca(p[kDia], QStringLiteral("Movimento de um determinado dia"));
    NotasForaDia = Painel(p[kDia], "NotasForaDia");
    DBGrid83 = Grade(p[kDia], "DBGrid83");
    QPushButton* retDia = Botao(p[kDia], b, "BitBtn84", QStringLiteral("&Retornar"));
    QPushButton* b155 = Botao(p[kDia], b, "Button155", QStringLiteral("Exporta HTML"));
    QPushButton* b154 = Botao(p[kDia], b, "Button154", QStringLiteral("IMPRIME"));
    b->addStretch(1);

    // Movement of the year and of a month.
    b = Cabeca(p[kMovAno], QStringLiteral("MOVIMENTO DO CAIXA"));
    NotasForaMovAno = Painel(p[kMovAno], "NotasForaMovAno");
    DBGrid80 = Grade(p[kMovAno], "DBGrid80");
    QPushButton* retMovAno = Botao(p[kMovAno], b, "BitBtn81", QStringLiteral("&Retornar"));
    QPushButton* b142 = Botao(p[kMovAno], b, "Button142", QStringLiteral("IMPRIME"));
    QPushButton* b229 = Botao(p[kMovAno], b, "Button229", QStringLiteral("Exporta EXCEL"));
    b->addStretch(1);
    b = Cabeca(p[kMovMes], QStringLiteral("Movimento do caixa em um determinado mes"));
    NotasForaMovMes = Painel(p[kMovMes], "NotasForaMovMes");
    DBGrid81 = Grade(p[kMovMes], "DBGrid81");
    QPushButton* retMovMes = Botao(p[kMovMes], b, "BitBtn82", QStringLiteral("&Retornar"));
    QPushButton* b148 = Botao(p[kMovMes], b, "Button148", QStringLiteral("IMPRIME"));
    b->addStretch(1);

    TFrAuditorias* w = janela_;
    // idClicked also comes when the model already checked is clicked again, which rereads the
    // years. The deeper levels ask for the model when they are loaded.
    connect(Modelos, &QButtonGroup::idClicked, w, [this, w] { w->Protege([this] { MostraCaixaTotaisAnuais(); }); });
    w->AoDuploClique(DBGrid78, [this] { MostraCaixaTotaisMensais(); });
    w->AoDuploClique(DBGrid79, [this] { MostraCaixaTotaisDiarios(); });
    w->AoDuploClique(DBGrid82, [this] { MostraMovimentoCaixaDia(); });
    w->AoClicar(b147, [this] { MostraMovimentoCaixaAno(); });
    w->AoClicar(b157, [this] { MostraMovimentoCaixaMes(); });

    // "&Retornar": each level gives its own grid back.
    auto volta = [](ui::DBGrid* g, std::function<void()> destino) {
        return [g, destino] {
            dmarquivos->LiberaGrade(g);
            destino();
        };
    };
    // The top level leaves these pages altogether, for page 0 of the surrounding PageControlTab18.
    // The control is looked up at the click, not now.
    w->AoClicar(retAnual, volta(DBGrid78, [w] {
             w->findChild<ui::PageControl*>(QStringLiteral("PageControlTab18"))->setActivePageIndex(0);
         }));
    w->AoClicar(retMensal, volta(DBGrid79, [this] { MostraPagina(kAnual); }));
    w->AoClicar(retDiario, volta(DBGrid82, [this] { MostraPagina(kMensal); }));
    w->AoClicar(retDia, volta(DBGrid83, [this] { MostraPagina(kDiario); }));
    // Both movement pages are opened from the monthly page, so they return there and not to the
    // page before them in index order.
    w->AoClicar(retMovAno, volta(DBGrid80, [this] { MostraPagina(kMensal); }));
    w->AoClicar(retMovMes, volta(DBGrid81, [this] { MostraPagina(kMensal); }));
    for (QPushButton* r : {retAnual, retMensal, retDiario, retDia, retMovAno, retMovMes}) w->DefineRetornar(r);

    w->AoClicar(b145, [this] {
        ExportaHtmlGrade(DBGrid78, QStringLiteral("MOVIMENTO DO CAIXA TOTAIS ANUAIS"), QStringLiteral("MovimCxTotAnual.html"));
    });
    // "HTML 2" exports the rows of the monthly query; "HTML 1", in Button226Click, writes the
    // calculated sheet beside it.
    w->AoClicar(b140, [this] {
        ExportaHtmlGrade(DBGrid79, QStringLiteral("MOVIMENTO DO CAIXA TOTAIS MENSAIS"),
                         QStringLiteral("MovimCxTotMensal_2.html"));
    });
    w->AoClicar(b152, [this] {
        ExportaHtmlGrade(DBGrid82, QStringLiteral("MOVIMENTO DO CAIXA TOTAIS DIÁRIOS"),
                         QStringLiteral("MovimCxTotDiarios.html"));
    });
    w->AoClicar(b155, [this] {
        ExportaHtmlGrade(DBGrid83, QStringLiteral("MOVIMENTO DO CAIXA MOVIMENTO DIA"), QStringLiteral("MovimCxMovDia.html"));
    });
    w->AoClicar(b226, [this] { Button226Click(); });
    w->AoClicar(b228, [this] { Button228Click(); });
    w->AoClicar(b229, [this] { Button229Click(); });
    w->AoClicar(b139, [this] { Button139Click(); });
    w->AoClicar(b142, [this] { Button142Click(); });
    for (QPushButton* r : {b227, b154, b148}) w->AoClicar(r, [] { Geralbrevanton::RotinaEmElaboracao(); });

    // The totals and the rows' amounts as amounts, not in the field's own
    // text ("219800000").
    const QStringList totais{QStringLiteral("TOT_RECEB"), QStringLiteral("TOT_PAGAM"), QStringLiteral("SALDO")};
    // The movement queries name their amounts differently from the totals queries; only SALDO is
    // common to both. A grid given the wrong list would show its receipts and payments without the
    // amount format.
    const QStringList linhas{QStringLiteral("RECEBIMENTO"), QStringLiteral("PAGAMENTO"), QStringLiteral("SALDO")};
    for (ui::DBGrid* g : {DBGrid78, DBGrid79, DBGrid82}) MostraValores(g, totais);
    for (ui::DBGrid* g : {DBGrid80, DBGrid81, DBGrid83}) MostraValores(g, linhas);
}

// Gives each named field a text function on the grid's model. The formatter is captured by value
// because the model keeps calling the function after this method has returned.
void TFrAuditorias::ExibeCaixa::MostraValores(ui::DBGrid* grade, const QStringList& campos) {
    const report::Formatter valor = relatorios::FormatoValor();
    for (const QString& c : campos)
        grade->queryModel()->setFieldText(c, [valor](const fb::Field& f) { return valor(f.value()); });
}

// Id 0 gives model 1, id 1 gives model 2, and everything else gives model 3, including the -1 that
// Qt returns when no button is checked.
int TFrAuditorias::ExibeCaixa::Modelo() const {
    const int i = Modelos->checkedId();
    return i == 0 ? 1 : i == 1 ? 2 : 3;
}

// Brings three nested levels to the front: the window's page, the cash page inside it, then the
// page asked for. The load methods call it last, so an interrupted or failed read leaves the user
// on the page where it was started.
void TFrAuditorias::ExibeCaixa::MostraPagina(int indice) {
    janela_->PageControl1->setActivePage(janela_->TabSheet18);
    janela_->findChild<ui::PageControl*>(QStringLiteral("PageControlTab18"))
        ->setActivePage(janela_->findChild<QWidget*>(QStringLiteral("TabSheet18_4")));
    Paginas->setActivePageIndex(indice);
}

// Reads a field of the grid's current row as text. The tests run from the outside in, data source,
// open query, row, so FieldByName is reached only on a real record. An empty result is at its end
// as well and gets the same message.
QString TFrAuditorias::ExibeCaixa::Campo(ui::DBGrid* grade, const QString& campo) const {
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active() || q->Eof()) throw Erro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    return q->FieldByName(campo).AsString();
}

QString TFrAuditorias::ExibeCaixa::AnoAtual(ui::DBGrid* grade) const { return Campo(grade, QStringLiteral("ANO")); }

// The single way a level is loaded. figura opens the query for the model, mais adds further
// reading under the same wait, and painel may be null for a level without notes. Returns false
// after an interruption, with the grid already released; a failure is thrown on to the caller.
bool TFrAuditorias::ExibeCaixa::LeNivel(ui::DBGrid* grade, const std::function<ui::DataSource*(int)>& figura,
                                        relatorios::PainelNotasDeixadas* painel, const QString& ano, const QString& mes,
                                        const QString& dia, const std::function<void(int)>& mais) {
    // Taken once and handed to the query, the notes and mais, so that all three speak of the same
    // model.
    const int modelo = Modelo();
    // The old rows go before the new ones are read, so a read that does not finish leaves an empty
    // level instead of figures from another period. Callers must take the values they need from
    // this grid beforehand.
    dmarquivos->LiberaGrade(grade);
    if (painel) painel->Limpa();
    // Declared outside the try block so that both the failure and the interruption paths can give
    // the query back.
    ui::DataSource* ds = nullptr;
    NotasDeixadas notas;
    bool lido = false;
    try {
        // The figure and its left-out notes are read together, every time
        // the level is shown: a note changed since is named as the figure
        // now counts it. Model 3 reads the notes' payments, not the notes:
        // the payments it cannot date are named.
        lido = LeEmEspera(dmarquivos->db(), QStringLiteral("lendo o caixa ..."), [&] {
            // Assigned first, so a query already open is known to the handlers below if the notes
            // or mais fail afterwards.
            ds = figura(modelo);
            if (painel)
                notas = modelo == 3 ? PagamentosForaCaixaM3(*dmarquivos, ano, mes, dia)
                                    : NotasForaCaixa(*dmarquivos, modelo, ano, mes, dia);
            if (mais) mais(modelo);
            // An optional hook, run as the last step of the reading. An exception from it is
            // treated like a failed query: ds is closed and the error goes on.
            if (AoLer) AoLer();
        });
    } catch (...) {
        // ds is still null here when figura itself failed, so the call is also made with a null
        // pointer. The grid has not received ds yet, and this is the only place that would close
        // it on this path.
        dmarquivos->FechaQueryGenerico(ds);
        throw;
    }
    // An interrupted read is dropped whole, even if the query had already been opened, so that no
    // figure appears without its notes.
    if (!lido) {
        dmarquivos->FechaQueryGenerico(ds);
        ui::dialogs().Message(QStringLiteral("leitura do caixa interrompida: nenhum resultado exibido"));
        return false;
    }
    // Grid and panel are filled only after everything has been read. From here on the query
    // belongs to the grid and is given back through LiberaGrade, by the level's "&Retornar" or by
    // its next load.
    grade->setDataSource(ds);
    if (painel) painel->Mostra(notas);
    return true;
}

// Entry to the cash pages and also the reaction to a change of model. It needs no selected row,
// only the establishment in servico.
void TFrAuditorias::ExibeCaixa::MostraCaixaTotaisAnuais() {
    const QString estab = servico.Estab.CODIGO;
    // The years name no notes.
    if (!LeNivel(DBGrid78,
                 [&](int modelo) {
                     switch (modelo) {
                         case 1: return dmarquivos->AudCsCaixaProcTotAnoM1(estab, QStringLiteral("0"), 0);
                         case 2: return dmarquivos->AudCsCaixaProcTotAnoM2(estab);
                         default: return dmarquivos->AudCsCaixaProcTotAnoM3(estab);
                     }
                 },
                 nullptr, QString(), QString()))
        return;
    MostraPagina(kAnual);
}

// For callers outside a load: it uses the model checked now. MostraCaixaTotaisMensais passes the
// model that LeNivel took, so that balance and months agree.
fb::Decimal TFrAuditorias::ExibeCaixa::SaldoAnteriorCaixa(const QString& ano) { return SaldoAnteriorCaixa(Modelo(), ano); }

fb::Decimal TFrAuditorias::ExibeCaixa::SaldoAnteriorCaixa(int modelo, const QString& ano) {
    const QString estab = servico.Estab.CODIGO;
    double v = 0;
    switch (modelo) {
        // The procedure starts from 0, as for the yearly totals: a year's
        // balance does not depend on the year opened before.
        case 1:
            v = dmarquivos->AudSdoAntCaixaProcTotMesM1(estab, ano, QStringLiteral("0"));
            break;
        case 2:
            v = dmarquivos->AudSdoAntCaixaProcTotMesM2(estab, ano);
            break;
        default:
            v = dmarquivos->AudSdoAntCaixaProcTotMesM3(estab, ano);
    }
    // The procedures return a double, and the balance is kept as an exact decimal in cents.
    // Rounding matters: 0.29 * 100 is 28.999999999999996 in binary, which llround turns into 29
    // while truncation would give 28.
    return fb::Decimal{std::llround(v * 100.0), -2};
}

// Loads the months of the year selected above, then calculates the sheet from the same rows. The
// order is fixed: query and balance, Planilha, then the page.
void TFrAuditorias::ExibeCaixa::MostraCaixaTotaisMensais() {
    // Read before LeNivel, so with no year selected the error is thrown while the monthly level is
    // still untouched.
    const QString ano = AnoAtual(DBGrid78);
    const QString estab = servico.Estab.CODIGO;
    // The balance is read into a local inside the wait. SaldoAnterior takes it over only once the
    // read has completed, so an interruption does not replace the earlier value.
    fb::Decimal saldo{0, -2};
    const bool lido = LeNivel(
        DBGrid79,
        [&](int modelo) {
            switch (modelo) {
                case 1: return dmarquivos->AudCsCaixaProcTotMesM1(estab, ano, QStringLiteral("0"));
                case 2: return dmarquivos->AudCsCaixaProcTotMesM2(estab, ano);
                default: return dmarquivos->AudCsCaixaProcTotMesM3(estab, ano);
            }
        },
        NotasForaMensal, ano, QString(), QString(), [&](int modelo) { saldo = SaldoAnteriorCaixa(modelo, ano); });
    if (!lido) return;
    SaldoAnterior = saldo;
    Edit138->setText(relatorios::FormataValorExato(SaldoAnterior));

    // Planilha is a member that gains a row per month, so it has to be emptied or the months of
    // the previous year would stay in it.
    Planilha.Limpa();
    fb::Query* q = DBGrid79->DataSet();
    // This walks the very query the grid shows, which ends up past its last row. In that state
    // Campo would refuse the selection, so the cursor must be put back before the page is used.
    for (q->First(); !q->Eof(); q->Next()) {
        TInfItemCaixa item;
        // Year and month are read as floating point and rounded, since a plain cast would cut a
        // value such as 2015.9999 down to 2015.
        item.Ano = int(std::lround(q->FieldByName(QStringLiteral("ANO")).AsFloat()));
        item.Mes = int(std::lround(q->FieldByName(QStringLiteral("MES")).AsFloat()));
        item.Rectos = q->FieldByName(QStringLiteral("TOT_RECEB")).AsDecimal().toDouble();
        item.Pagtos = q->FieldByName(QStringLiteral("TOT_PAGAM")).AsDecimal().toDouble();
        Planilha.Adiciona(item);
    }
    // The month the buttons below use is the first one.
    q->First();
    // Balances can be calculated only when all the months are in, and the grid is filled from the
    // calculated rows, so these two calls cannot change places or move into the loop.
    Planilha.CalculaSaldos(SaldoAnterior.toDouble());
    Planilha.PreencheGrade(StringGrid4);
    MostraPagina(kMensal);
}

// Year and month both come from the current row of the monthly grid. Right after that page has
// loaded this is the first month, until another row is selected.
void TFrAuditorias::ExibeCaixa::MostraCaixaTotaisDiarios() {
    const QString ano = AnoAtual(DBGrid79);
    const QString mes = Campo(DBGrid79, QStringLiteral("MES"));
    const QString estab = servico.Estab.CODIGO;
    if (!LeNivel(DBGrid82,
                 [&](int modelo) {
                     switch (modelo) {
                         // The establishment comes last here but first in the monthly calls. The
                         // values are all text, so the compiler does not notice two swapped
                         // arguments.
                         case 1: return dmarquivos->AudCsCaixaProcTotDiaM1(ano, mes, estab);
                         case 2: return dmarquivos->AudCsCaixaProcTotDiaM2(ano, mes);
                         default: return dmarquivos->AudCsCaixaProcTotDiaM3(ano, mes);
                     }
                 },
                 NotasForaDiario, ano, mes))
        return;
    // Done after the load because the limit has to act on the columns of the query just attached.
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid82, 400);
    MostraPagina(kDiario);
}

// The day is taken from the DATA field of the daily grid. That text alone identifies the period,
// which is why the notes receive an empty year and month.
void TFrAuditorias::ExibeCaixa::MostraMovimentoCaixaDia() {
    const QString dia = Campo(DBGrid82, QStringLiteral("DATA"));
    const QString estab = servico.Estab.CODIGO;
    if (!LeNivel(DBGrid83,
                 [&](int modelo) {
                     switch (modelo) {
                         case 1: return dmarquivos->AudCsCaixaProcDetDiaM1(dia, estab);
                         case 2: return dmarquivos->AudCsCaixaProcDetDiaM2(dia);
                         default: return dmarquivos->AudCsCaixaProcDetDiaM3(dia);
                     }
                 },
                 NotasForaDia, QString(), QString(), dia))
        return;
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid83, 400);
    MostraPagina(kDia);
}

// Takes only the year from the monthly grid, so whichever month is selected gives the same
// movement. An empty monthly grid is still refused by Campo.
void TFrAuditorias::ExibeCaixa::MostraMovimentoCaixaAno() {
    const QString ano = AnoAtual(DBGrid79);
    const QString estab = servico.Estab.CODIGO;
    if (!LeNivel(DBGrid80,
                 [&](int modelo) {
                     switch (modelo) {
                         case 1: return dmarquivos->AudCsCaixaProcM1(estab, ano, QStringLiteral("0"));
                         case 2: return dmarquivos->AudCsCaixaProcM2(estab, ano, QStringLiteral("0"));
                         default: return dmarquivos->AudCsCaixaProcM3(estab, ano, QStringLiteral("0"));
                     }
                 },
                 NotasForaMovAno, ano, QString()))
        return;
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid80, 400);
    MostraPagina(kMovAno);
}

// Same source row as the daily totals, but it lists the movements of the month and fills a grid
// and panel of its own, so the daily level is not disturbed.
void TFrAuditorias::ExibeCaixa::MostraMovimentoCaixaMes() {
    const QString ano = AnoAtual(DBGrid79);
    const QString mes = Campo(DBGrid79, QStringLiteral("MES"));
    const QString estab = servico.Estab.CODIGO;
    if (!LeNivel(DBGrid81,
                 [&](int modelo) {
                     switch (modelo) {
                         case 1: return dmarquivos->AudCsCaixaProcDetMesM1(ano, mes, estab);
                         case 2: return dmarquivos->AudCsCaixaProcDetMesM2(ano, mes);
                         default: return dmarquivos->AudCsCaixaProcDetMesM3(ano, mes);
                     }
                 },
                 NotasForaMovMes, ano, mes))
        return;
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid81, 400);
    MostraPagina(kMovMes);
}

// ---------------------------------------------------------------- exports

void TFrAuditorias::ExibeCaixa::ExportaHtmlGrade(ui::DBGrid* grade, const QString& titulo, const QString& nomePadrao) {
    // Common to the yearly, monthly, daily and one-day grids, which differ in title and proposed
    // file name only. The dialog is shared, so all its settings are written again before it is
    // opened.
    ui::FileDialog& dlg = dmarquivos->SaveDialog1;
    dlg.Filter = kFiltroHtml;
    dlg.InitialDir = Rotinasgerais::PastaExportaHtml();
    dlg.FileName = QDir(dlg.InitialDir).filePath(nomePadrao);
    if (!dlg.Execute()) return;
    // The grid may hold no query, for instance after a read that was interrupted. The test comes
    // before the export, so no file is written in that case.
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active()) throw Erro(QStringLiteral("nenhum registro encontrado na DataSet"));
    // The shared export writes its texts escaped: the title heads the
    // service text.
    Rotinasgerais::ExportaHtml(dlg.FileName, *q, titulo, titulo + QStringLiteral(" - ") + servico.TextoServico());
}

void TFrAuditorias::ExibeCaixa::Button226Click() {
    ui::FileDialog& dlg = dmarquivos->SaveDialog1;
    dlg.Filter = QStringLiteral("arquivos html (*.html);;Todos os arquivos (*.*)");
    dlg.InitialDir = Rotinasgerais::PastaExportaHtml();
    dlg.FileName = QDir(dlg.InitialDir).filePath(QStringLiteral("MovimCxTotMensal_1.html"));
    if (!dlg.Execute()) return;
    // Copied because the dialog is a shared object, while the path is needed again for writing and
    // for the final question.
    const QString caminho = dlg.FileName;
    QStringList l;
    // The markup is collected line by line. The cell opened at the end of each group is closed by
    // the linha call after it, so the two have to stay together.
    l << QStringLiteral("<html><head><title>Exporta resumo caixa anual</title></head>") << QStringLiteral("<body>")
      << QStringLiteral("<table border bordercolor=\"red\">") << QStringLiteral("<tr>") << QStringLiteral("<td colspan=2>");
    QString t;
    auto linha = [&l](const QString& s) { l << s; };
    linha(QStringLiteral("NOME: ") + EscapaHtml(relatorios::NomeEmpresaServico()) + QStringLiteral("</td>"));
    l << QStringLiteral("</tr>") << QStringLiteral("<tr>") << QStringLiteral("<td colspan=2>");
    linha(QStringLiteral("END.: ") + EscapaHtml(relatorios::EnderecoEstabServico()) + QStringLiteral("</td>"));
    // This row has two cells, CNPJ and state registration, which is why the name and address cells
    // above span two columns.
    l << QStringLiteral("</tr>") << QStringLiteral("<tr>") << QStringLiteral("<td>");
    linha(QStringLiteral("CNPJ: ") + EscapaHtml(relatorios::CnpjEstabServico()) + QStringLiteral("</td>"));
    l << QStringLiteral("<td>");
    linha(QStringLiteral("INSCRIÇÃO ESTADUAL: ") + EscapaHtml(relatorios::InscricaoEstabServico()) +
          QStringLiteral("</td>"));
    l << QStringLiteral("</tr>");
    t = QStringLiteral("</table>") + QStringLiteral("<table border bordercolor=\"red\">");
    l << t;
    // Reads the displayed texts of the sheet, so the file shows the same formatting as the screen.
    // Column headers are not cells in a QTableWidget and are not reached by item().
    for (int r = 0; r < StringGrid4->rowCount(); ++r) {
        l << QStringLiteral("<tr>");
        // The width is fixed at eight columns, whatever the grid has. A position without an item
        // gives an empty cell, which keeps the rows of equal length.
        for (int c = 0; c < 8; ++c) {
            const QTableWidgetItem* it = StringGrid4->item(r, c);
            l << QStringLiteral("<td align=\"right\">") + EscapaHtml(it ? it->text() : QString()) + QStringLiteral("</td>");
        }
        l << QStringLiteral("</tr>");
    }
    QString erro;
    // The closing tags are added here, after the last row. The text is written in Windows-1252,
    // and a failed write ends in an error before the user is asked about opening the file.
    if (!text::GravaArquivo(caminho, l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n</table></body></html>"),
                            text::Codificacao::Cp1252, &erro))
        throw Rotinasgerais::Erro(erro);
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("dados exportados para o arquivo\n\n") + caminho + QStringLiteral(".\n\nQuer vè-lo"),
                                  caminho);
}

// Heading lines shared by the two CSV exports, built from the audit in hand at each call. The
// texts are plain, without the HTML escaping used in Button226Click.
QStringList TFrAuditorias::ExibeCaixa::TitulosPlanilha() const {
    return {QStringLiteral("NOME: ") + relatorios::NomeEmpresaServico(),
            QStringLiteral("END.: ") + relatorios::EnderecoEstabServico(),
            QStringLiteral("CNPJ: ") + relatorios::CnpjEstabServico(),
            QStringLiteral("INSCRIÇÃO ESTADUAL: ") + relatorios::InscricaoEstabServico(),
            QStringLiteral("Exercício de ") + servico.Exerc.DATAINICIO + QStringLiteral(" a ") + servico.Exerc.DATAFIM,
            QStringLiteral("Auditoria de Caixa - Resumo Mensal"),
            QString()};
}

// Exports the calculated sheet, not the query. The year in the name comes from the yearly grid,
// which stays open while its months are shown; for 2016 the name ends in "_2016.csv".
void TFrAuditorias::ExibeCaixa::Button228Click() {
    ui::FileDialog& dlg = dmarquivos->SaveDialog1;
    dlg.Filter = QStringLiteral("Arquivos CSV (*.csv);;Todos (*.*)");
    dlg.InitialDir = Rotinasgerais::PastaExportaExcel();
    dlg.FileName = Rotinasgerais::PastaExportaExcel() + QStringLiteral("/CaixaResumo_") + servico.Estab.CNPJ +
                   QLatin1Char('_') + AnoAtual(DBGrid78) + QStringLiteral(".csv");
    if (!dlg.Execute()) return;
    Rotinasgerais::ExportaExcelStringGrid(StringGrid4, dlg.FileName, TitulosPlanilha());
}

void TFrAuditorias::ExibeCaixa::Button229Click() {
    ui::FileDialog& dlg = dmarquivos->SaveDialog1;
    dlg.Filter = QStringLiteral("Arquivos CSV (*.csv);;Todos (*.*)");
    dlg.InitialDir = Rotinasgerais::PastaExportaExcel();
    dlg.FileName = Rotinasgerais::PastaExportaExcel() + QStringLiteral("/CaixaMovim_") + servico.Estab.CNPJ +
                   QLatin1Char('_') + AnoAtual(DBGrid78) + QStringLiteral(".csv");
    if (!dlg.Execute()) return;
    // Unlike Button228Click, this one writes the rows of the query behind the grid, so an open
    // query is required.
    fb::Query* q = DBGrid80->dataSource() ? DBGrid80->DataSet() : nullptr;
    if (!q || !q->Active()) throw Erro(QStringLiteral("nenhum registro encontrado na DataSet"));
    Rotinasgerais::ExportaCsvComCabecalho(dlg.FileName, *q, TitulosPlanilha(), false);
}

// ---------------------------------------------------------------- printouts

void TFrAuditorias::ExibeCaixa::Button139Click() {
    // Prints the monthly rows together with the balance read when the page was loaded. The balance
    // is not queried again, so paper and screen start from the same amount.
    fb::Query* q = DBGrid79->dataSource() ? DBGrid79->DataSet() : nullptr;
    fb::Decimal omitidas;
    // omitidas is filled by this call and used by the layout below, so the rows have to be
    // prepared before the layout. The row source is owned here and must live until the preview
    // call has returned.
    std::unique_ptr<report::RowSource> linhas = relatcaixa::LinhasResumoMensal(q, SaldoAnterior, omitidas);
    const report::Layout l =
        relatcaixa::LayoutResumoMensal(relatcaixa::TituloResumoMensal() + relatcaixa::SufixoModelo(Modelo()), omitidas);
    // The notes come from the panel, so the printout names the same ones that were read along with
    // the figures on the screen.
    relatorios::VisualizaComNotasDeixadas(l, *linhas, NotasForaMensal->Notas());
}

// The same path for the movement of the year, with no previous balance and no omitted amount. The
// model named in the title is the one checked when the button is clicked.
void TFrAuditorias::ExibeCaixa::Button142Click() {
    fb::Query* q = DBGrid80->dataSource() ? DBGrid80->DataSet() : nullptr;
    std::unique_ptr<report::RowSource> linhas = relatcaixa::LinhasMovimento(q);
    const report::Layout l =
        relatcaixa::LayoutMovimento(relatcaixa::TituloMovimento() + relatcaixa::SufixoModelo(Modelo()));
    relatorios::VisualizaComNotasDeixadas(l, *linhas, NotasForaMovAno->Notas());
}
