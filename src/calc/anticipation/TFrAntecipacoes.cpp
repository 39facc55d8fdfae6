// The anticipation window's frame: the page tree with hidden tabs, the five
// entries, the return buttons (Esc presses the one of the page in view), the
// colours of the two anticipations and the status bar.

#include "calc/anticipation/TFrAntecipacoes.h"

#include "calc/anticipation/TFrConsultas2.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "records/Aberturas.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "common/QueryPool.h"
#include "mva/JanelasMvaComum.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFrAntecipacoes* FrAntecipacoes = nullptr;

TFrAntecipacoes& JanelaAntecipacoes() { return JanelaSobDemanda(FrAntecipacoes); }

using namespace mvajanelas;
using namespace consultas2;
using namespace Geralbrevanton;

namespace {

QLabel* Cabecalho(QWidget* pai, const char* nome, const QString& texto) {
    QLabel* l = Titulo(pai, texto);
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    return l;
}

}  // namespace

TFrAntecipacoes::TFrAntecipacoes(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrAntecipacoes"));
    setWindowTitle(QStringLiteral("Brevanton2 - antecipações"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    auto* raiz = new QVBoxLayout(this);
    Label3 = Cabecalho(this, "Label3", QStringLiteral("dados da empresa"));
    raiz->addWidget(Label3);
    PageControl1 = NovasPaginas(this, "PageControl1");
    raiz->addWidget(PageControl1, 1);

    // Partial anticipation.
    TabSheet1 = NovaPagina(PageControl1, "TabSheet1", QStringLiteral("TabSheet1"));
    {
        auto* l = new QVBoxLayout(TabSheet1);
        Label1 = Cabecalho(TabSheet1, "Label1", QStringLiteral("ANTECIPAÇÃO PARCIAL"));
        l->addWidget(Label1);
        PageControlTab1 = NovasPaginas(TabSheet1, "PageControlTab1");
        l->addWidget(PageControlTab1, 1);
    }
    TabSheet1_1 = NovaPagina(PageControlTab1, "TabSheet1_1", QString());
    {
        auto* l = new QVBoxLayout(TabSheet1_1);
        BitBtn1 = Botao(TabSheet1_1, "BitBtn1", QStringLiteral("&Retorna"));
        Button1 = Botao(TabSheet1_1, "Button1", QStringLiteral("Exibe Resumos"));
        SemAcao(Button1);
        l->addWidget(BitBtn1);
        l->addWidget(Button1);
        l->addStretch(1);
    }
    TabSheet1_2 = NovaPagina(PageControlTab1, "TabSheet1_2", QString());
    TabSheet1_3 = NovaPagina(PageControlTab1, "TabSheet1_3", QString());
    TabSheet1_4 = NovaPagina(PageControlTab1, "TabSheet1_4", QString());
    PageControlTab1_2 = SubPaginas(TabSheet1_2, "PageControlTab1_2");
    TabSheet1_2_1 = NovaPagina(PageControlTab1_2, "TabSheet1_2_1", QString());
    {
        auto* l = new QVBoxLayout(TabSheet1_2_1);
        l->addWidget(Titulo(TabSheet1_2_1, QStringLiteral("ANTECIPAÇÕES - SELECIONA EXERCÍCIO")));
        DBGrid2 = Grade(TabSheet1_2_1, "DBGrid2");
        l->addWidget(DBGrid2, 1);
        BitBtn4 = Botao(TabSheet1_2_1, "BitBtn4", QStringLiteral("&Retorna"));
        l->addWidget(BitBtn4);
    }
    TabSheet1_2_2 = NovaPagina(PageControlTab1_2, "TabSheet1_2_2", QString());
    TabSheet1_2_3 = NovaPagina(PageControlTab1_2, "TabSheet1_2_3", QString());
    TabSheet1_2_4 = NovaPagina(PageControlTab1_2, "TabSheet1_2_4", QString());
    ConstroiResumoParcial(TabSheet1_2_3);

    // Total anticipation and the MVA tasks.
    TabSheet2 = NovaPagina(PageControl1, "TabSheet2", QStringLiteral("TabSheet2"));
    {
        auto* l = new QVBoxLayout(TabSheet2);
        Label2 = Cabecalho(TabSheet2, "Label2", QStringLiteral("ANTECIPAÇÃO TOTAL"));
        l->addWidget(Label2);
        PageControlTab2 = NovasPaginas(TabSheet2, "PageControlTab2");
        l->addWidget(PageControlTab2, 1);
    }
    TabSheet2_1 = NovaPagina(PageControlTab2, "TabSheet2_1", QString());
    {
        auto* l = new QVBoxLayout(TabSheet2_1);
        BitBtn2 = Botao(TabSheet2_1, "BitBtn2", QStringLiteral("&Retorna"));
        Button3 = Botao(TabSheet2_1, "Button3", QStringLiteral("Exibe Resumos"));
        Button5 = Botao(TabSheet2_1, "Button5", QStringLiteral("Créditos Presumidos"));
        Button6 = Botao(TabSheet2_1, "Button6", QStringLiteral("Apura NCM/UF/ALIQ"));
        // "Apura NCM/UF/ALIQ" has no behaviour.
        AoClicar(this, Button5, [] { SelecionaItensAntTotRegTrib(); });
        SemAcao(Button6);
        for (QWidget* w : {static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(Button3),
                           static_cast<QWidget*>(Button5), static_cast<QWidget*>(Button6)})
            l->addWidget(w);
        l->addStretch(1);
    }
    TabSheet2_2 = NovaPagina(PageControlTab2, "TabSheet2_2", QString());
    TabSheet2_3 = NovaPagina(PageControlTab2, "TabSheet2_3", QString());
    TabSheet2_4 = NovaPagina(PageControlTab2, "TabSheet2_4", QStringLiteral("Atribuição de MVA por grupo de NCM"));
    TabSheet2_5 =
        NovaPagina(PageControlTab2, "TabSheet2_5", QStringLiteral("Consulta Itens Entradas Mva Já Atribuídos"));
    ConstroiResumoTotal(TabSheet2_2);
    ConstroiAssociacao();
    ConstroiGrupos();
    ConstroiJaAtribuidos();

    for (ui::PageControl* p : findChildren<ui::PageControl*>()) Rotinasgerais::EscondeAbas(p);
    StatusBar1 = BarraStatus(this, PainelServidor, PainelBanco);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    raiz->addWidget(StatusBar1);
    LigaRetornos();
    OrdemGruposNcm.clear();
    MostraModal = [this] {
        setWindowState(windowState() | Qt::WindowMaximized);
        return exec();
    };
    // The monthly statements are pages of the query window; the partial
    // calculation in the form of the summary it explains.
    AbreDemonstrativo = [this](const QString& entrada, const QString& ano, const QString& mes) {
        using Entrada = int (TFrConsultas2::*)(const QString&, const QString&);
        static const std::pair<const char*, Entrada> entradas[] = {
            {"MostraCalcAntTotalMes", &TFrConsultas2::MostraCalcAntTotalMes},
            {"MostraRetidosAntTotalMes", &TFrConsultas2::MostraRetidosAntTotalMes},
            {"MostraDaesAntTotalMes", &TFrConsultas2::MostraDaesAntTotalMes},
            {"MostraAutosNotifAntTotal", &TFrConsultas2::MostraAutosNotifAntTotal},
            {"MostraDenunExpAntTotal", &TFrConsultas2::MostraDenunExpAntTotal},
            {"MostraRetidosAntParcMes", &TFrConsultas2::MostraRetidosAntParcMes},
            {"MostraDaesAntParcMes", &TFrConsultas2::MostraDaesAntParcMes},
            {"MostraAutosNotifAntParcial", &TFrConsultas2::MostraAutosNotifAntParcial},
            {"MostraDenunExpAntParcial", &TFrConsultas2::MostraDenunExpAntParcial},
        };
        if (entrada == QLatin1String("MostraCalcAntParcMes")) {
            JanelaConsultas2().MostraCalcAntParcMes(ano, mes, FormaCalculo());
            return;
        }
        for (const auto& [nome, metodo] : entradas)
            if (entrada == QLatin1String(nome)) {
                (JanelaConsultas2().*metodo)(ano, mes);
                return;
            }
        throw Rotinasgerais::Erro(QStringLiteral("a consulta ") + entrada +
                                  QStringLiteral(" da janela de consultas não está disponível nesta versão"));
    };
}

TFrAntecipacoes::~TFrAntecipacoes() {
    if (FrAntecipacoes == this) FrAntecipacoes = nullptr;
}

void TFrAntecipacoes::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setWindowTitle(Rotinasgerais::NomeExecutavel() + QStringLiteral(" - ") + Rotinasgerais::TextoVersao());
    Label3->setText(text::TextoParaJanela(servico.TextoServico()));
    MostraStatus(PainelServidor, PainelBanco);
    PintaPainel(Label2, CorTelaAntTotal);
    PintaPainel(Label1, CorTelaAntParcial);
}

void TFrAntecipacoes::keyPressEvent(QKeyEvent* event) {
    // Esc presses the return button of the page in view.
    if (event->key() == Qt::Key_Escape) {
        for (QPushButton* b : findChildren<QPushButton*>()) {
            if (b->property("retorno").toBool() && b->isVisibleTo(this)) {
                b->click();
                return;
            }
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrAntecipacoes::Mostra(QWidget* pagina) {
    // Each page sits in a stacked widget inside its page control: make it
    // current there, then its owner page in the control above, up to the top.
    for (QWidget* w = pagina; w && w != this; w = w->parentWidget()) {
        QWidget* pilha = w->parentWidget();
        auto* p = pilha ? qobject_cast<ui::PageControl*>(pilha->parentWidget()) : nullptr;
        if (p && p->indexOf(w) >= 0) p->setActivePage(w);
    }
}

int TFrAntecipacoes::Exibe(const std::function<void()>& preenche) {
    setResult(QDialog::Rejected);
    preenche();
    setWindowTitle(Rotinasgerais::NomeExecutavel() + QStringLiteral(" - ") + Rotinasgerais::TextoVersao());
    Label3->setText(text::TextoParaJanela(servico.TextoServico()));
    MostraStatus(PainelServidor, PainelBanco);
    return MostraModal();
}

// ================================================================ entries

int TFrAntecipacoes::ExibeMvaJaAtribuida() {
    return Exibe([this] {
        CsMvaJaAtribuida(QString());
        const QSignalBlocker b(ComboBox1);
        Dm().PreencheComboAnos(ComboBox1, true);
        Mostra(TabSheet2_5_1);
    });
}

int TFrAntecipacoes::AtribuiMvaPorGrupoNcm() {
    return Exibe([this] {
        LimpaMvaEscolhida();
        CsGruposNcm(OrdemGruposNcm);
        const QSignalBlocker b(ComboBox2);
        Dm().PreencheComboAnos(ComboBox2, true);
        Mostra(TabSheet2_4_1);
    });
}

int TFrAntecipacoes::AssociaItensNcmAnexo1() {
    return Exibe([this] {
        CsItensAgrupNcm(QString());
        CsNcmAntecipar(QString());
        CsNcmAssociados(QString());
        Mostra(TabSheet2_3_1);
    });
}

int TFrAntecipacoes::ExibeResumoAntParcial(const QString& ano) {
    return Exibe([this, ano] {
        AnoResumoParc = ano;
        CsResumoAntParcial();
    });
}

int TFrAntecipacoes::ExibeResumoAntTotal(const QString& ano) {
    return Exibe([this, ano] {
        AnoResumoTotal = ano;
        MarcaPaginasAntTotal();
        CsResumoAntTotal();
    });
}

// ========================================================== return buttons

void TFrAntecipacoes::LigaRetornos() {
    struct Retorno {
        QPushButton* botao;
        std::vector<ui::DBGrid*> grades;
        std::function<void()> depois;
    };
    auto fecha = [this] { reject(); };
    auto ok = [this] { accept(); };
    const std::vector<Retorno> retornos = {
        {BitBtn1, {}, fecha},
        {BitBtn2, {}, fecha},
        {BitBtn4, {DBGrid2}, fecha},
        {BitBtn8, {DBGrid3}, fecha},
        {BitBtn12, {}, [this] { Mostra(TabSheet1_2_3_1); }},
        {BitBtn16, {DBGrid4}, fecha},
        {BitBtn17, {DBGrid5}, fecha},
        {BitBtn18, {}, [this] { Mostra(TabSheet2_2_2_1); }},
        {BitBtn68, {DBGrid6, DBGrid8, DBGrid7}, ok},
        {BitBtn3, {DBGrid1}, [this] { Mostra(OrigemDetalheGrupo == 1 ? TabSheet2_3_1 : TabSheet2_3_3); }},
        {BitBtn5, {DBGrid9}, [this] { Mostra(TabSheet2_3_1); }},
        {BitBtn6, {}, fecha},
        {BitBtn7, {DBGrid11}, [this] { Mostra(TabSheet2_4_1); }},
        {BitBtn22, {DBGrid12}, [this] { Mostra(TabSheet2_4_1); }},
        {BitBtn23, {DBGrid13}, fecha},
        {BitBtn24, {DBGrid14}, [this] { Mostra(TabSheet2_5_1); }},
    };
    for (const Retorno& r : retornos) {
        r.botao->setProperty("retorno", true);
        const Retorno copia = r;
        AoClicar(this, r.botao, [this, copia] {
            for (ui::DBGrid* g : copia.grades) {
                consulta::QueryPool::LiberaGrade(g);
            }
            copia.depois();
        });
    }
}
