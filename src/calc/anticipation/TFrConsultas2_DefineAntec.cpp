// Page 25 of the second query window: the entry items seen from the
// company's MVA tables.

#include "calc/anticipation/TFrConsultas2_DefineAntec.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "registers/Triagemcadastrosemp.h"
#include "common/TFrAguarde.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "calc/anticipation/TFrConsultas2_AssocNcmMva.h"
#include "calc/anticipation/TFrConsultas3.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "mva/JanelasMvaComum.h"
#include "records/TInfServico.h"
#include "registers/Triagemcadastrosapl.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "common/JanelaSobDemanda.h"
#include "registers/TFrCadNcm.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace mvajanelas;
using namespace consultas2;

namespace {

// Builds the pages of one tab of the second query window and fills their grids from the data
// module's queries. The constructor creates a menu, an entry list, a grouped list and a detail
// page, and wires the buttons. The show methods then run a query, put it in a grid and bring its
// page forward. Double-clicking a grouped row passes that row's values to the detail, while the
// MVA search copies the row into the association record held by the parent window. That record is
// shared state: the search, the warning for a missing code and the final display all work on it,
// so it must be loaded from the row first.
const QStringList kTipos{QStringLiteral("Todas"), QStringLiteral("Somente TOTAL"), QStringLiteral("Somente Parcial")};

// " CADASTROS " with its three buttons: the application's NCM register,
// opened as a register; the company's MVA register;
// the current company's activities (the choice is not used).
QGroupBox* Cadastros(QWidget* pai, QPushButton*& ncm, const char* nNcm, QPushButton*& mva, const char* nMva,
                     QPushButton*& atividades, const char* nAtiv, const QString& legendaAtiv) {
    // The three button pointers are references to the caller's members, so each call fills a
    // different set. They have to be assigned before the loop and the connections below use them.
    auto* g = new QGroupBox(QStringLiteral(" CADASTROS "), pai);
    auto* l = new QHBoxLayout(g);
    ncm = Botao(g, nNcm, QStringLiteral("NCMs Aplicação"));
    mva = Botao(g, nMva, QStringLiteral("MVAs Empresa"));
    atividades = Botao(g, nAtiv, legendaAtiv);
    for (QPushButton* b : {ncm, mva, atividades}) l->addWidget(b);
    // The company's MVA register; the MVA it returns is not used.
    AoClicar(g, mva, [] { SelecionaMvaItem(); });
    AoClicar(g, atividades, [] { SelecionaAtividadeEmpresa(servico.Empresa.codigo); });
    // The group box is the context object of the connection, so the connection ends when the box
    // is destroyed. The handler captures nothing and so does not depend on the page object.
    QObject::connect(ncm, &QPushButton::clicked, g,
                     [] { janela::Protege([] { JanelaSobDemanda(FrCadNcm).Execute(); }); });
    return g;
}

}  // namespace

DefinicaoAntecipacao::DefinicaoAntecipacao(TFrConsultas2* janela, QWidget* pagina) : QObject(janela), Janela(janela) {
    auto* raiz = new QVBoxLayout(pagina);
    raiz->addWidget(Titulo(pagina, QStringLiteral("NOVO DEFINE ANTECIPA")));
    PageControlTab25 = NovasPaginas(pagina, "PageControlTab25");
    // With the tabs hidden, the user cannot switch pages directly; a page appears only through
    // setActivePage, which lets the show methods fill a grid before its page comes up.
    PageControlTab25->setTabsVisible(false);
    raiz->addWidget(PageControlTab25, 1);
    TabSheet25_1 = NovaPagina(PageControlTab25, "TabSheet25_1", QStringLiteral("Menu"));
    TabSheet25_2 = NovaPagina(PageControlTab25, "TabSheet25_2", QStringLiteral("CONSULTA ENTRADAS"));
    TabSheet25_3 = NovaPagina(PageControlTab25, "TabSheet25_3", QStringLiteral("CONSULTA ENTRADAS AGRUPADA"));
    TabSheet25_4 = NovaPagina(PageControlTab25, "TabSheet25_4", QStringLiteral("CONSULTA ENTRADAS AGRUPADA - detalhe"));

    {
        auto* l = new QVBoxLayout(TabSheet25_1);
        BitBtn92 = Botao(TabSheet25_1, "BitBtn92", QStringLiteral("&Retorna"));
        Button72 = Botao(TabSheet25_1, "Button72", QStringLiteral("CONSULTA SEMI-DETALHADA"));
        Button73 = Botao(TabSheet25_1, "Button73", QStringLiteral("CONSULTA AGRUPADA"));
        for (QPushButton* b : {BitBtn92, Button72, Button73}) l->addWidget(b);
        l->addStretch(1);
    }
    {
        auto* l = new QVBoxLayout(TabSheet25_2);
        l->addWidget(Titulo(TabSheet25_2, QStringLiteral("CONSULTA ENTRADAS")));
        auto* topo = new QHBoxLayout;
        BitBtn91 = Botao(TabSheet25_2, "BitBtn91", QStringLiteral("&Retorna"));
        topo->addWidget(BitBtn91);
        topo->addWidget(Cadastros(TabSheet25_2, Button70, "Button70", Button71, "Button71", Button69, "Button69",
                                  QStringLiteral("Atividades da Emp")));
        // The order of the captions matters: the position of the marked button is the number Tipo
        // hands to the query, so reordering kTipos would change what each choice selects.
        RadioGroup9 = GrupoRadio(TabSheet25_2, "RadioGroup9", QStringLiteral(" Tipo Antecipação "), kTipos, 0, Radios9);
        topo->addWidget(RadioGroup9);
        topo->addStretch(1);
        l->addLayout(topo);
        DBGrid48 = Grade(TabSheet25_2, "DBGrid48");
        l->addWidget(DBGrid48, 1);
    }
    {
        auto* l = new QVBoxLayout(TabSheet25_3);
        l->addWidget(Titulo(TabSheet25_3, QStringLiteral("CONSULTA ENTRADAS AGRUPADA")));
        auto* topo = new QHBoxLayout;
        BitBtn93 = Botao(TabSheet25_3, "BitBtn93", QStringLiteral("&Retorna"));
        topo->addWidget(BitBtn93);
        topo->addWidget(Cadastros(TabSheet25_3, Button74, "Button74", Button75, "Button75", Button76, "Button76",
                                  QStringLiteral("Atividades da Emp")));
        RadioGroup10 = GrupoRadio(TabSheet25_3, "RadioGroup10", QStringLiteral(" Tipo Antecipação "), kTipos, 1, Radios10);
        topo->addWidget(RadioGroup10);
        Button80 = Botao(TabSheet25_3, "Button80", QStringLiteral("Busca MV&A"));
        CheckBox18 = Caixa(TabSheet25_3, "CheckBox18", QStringLiteral("Inclui Data"), false);
        CheckBox19 = Caixa(TabSheet25_3, "CheckBox19", QStringLiteral("ExibeDados"), true);
        // The casts give the list a single element type; a braced list that mixes a button pointer
        // with check box pointers would not compile in this loop.
        for (QWidget* w : {static_cast<QWidget*>(Button80), static_cast<QWidget*>(CheckBox18),
                           static_cast<QWidget*>(CheckBox19)})
            topo->addWidget(w);
        topo->addStretch(1);
        l->addLayout(topo);
        DBGrid49 = Grade(TabSheet25_3, "DBGrid49");
        l->addWidget(DBGrid49, 1);
    }
    {
        auto* l = new QVBoxLayout(TabSheet25_4);
        l->addWidget(Titulo(TabSheet25_4, QStringLiteral("CONSULTA ENTRADAS AGRUPADA - detalhe")));
        auto* topo = new QHBoxLayout;
        BitBtn94 = Botao(TabSheet25_4, "BitBtn94", QStringLiteral("&Retorna"));
        topo->addWidget(BitBtn94);
        topo->addWidget(Cadastros(TabSheet25_4, Button77, "Button77", Button78, "Button78", Button79, "Button79",
                                  QStringLiteral("Atividades da Emp")));
        RadioGroup11 = GrupoRadio(TabSheet25_4, "RadioGroup11", QStringLiteral(" Tipo Antecipação "), kTipos, 1, Radios11);
        topo->addWidget(RadioGroup11);
        auto* origem = new QGroupBox(QStringLiteral(" DADOS ORIGEM "), TabSheet25_4);
        auto* lo = new QGridLayout(origem);
        const QStringList legendas{QStringLiteral("NCM DO ÍTEM:"), QStringLiteral("ANO:"),       QStringLiteral("CFOP:"),
                                   QStringLiteral("CST:"),          QStringLiteral("COD. MVA:"), QStringLiteral("NCM MVA:"),
                                   QStringLiteral("NÃO ANTECIPAR:"), QStringLiteral("QUANT.:")};
        // Captions and values are laid out four pairs to a row. For i = 5 the caption "NCM MVA:"
        // goes to row 1, column 2, and its value label, Label281, to row 1, column 3. The labels
        // are stored in this same order, which ExibeDefineAntecDetalhe relies on.
        for (int i = 0; i < legendas.size(); ++i) {
            QLabel* v = NovoRotulo(origem, QStringLiteral("Label%1").arg(276 + i));
            auto* c = new QLabel(legendas[i], origem);
            c->setBuddy(v);
            lo->addWidget(c, i / 4, (i % 4) * 2);
            lo->addWidget(v, i / 4, (i % 4) * 2 + 1);
            DadosOrigem.push_back(v);
        }
        topo->addWidget(origem);
        topo->addStretch(1);
        l->addLayout(topo);
        DBGrid50 = Grade(TabSheet25_4, "DBGrid50");
        l->addWidget(DBGrid50, 1);
    }

    // The search is held in a replaceable callable, and Button80Click tests that it is set. This
    // default ignores the query argument and takes the association by value, so changes made to it
    // during the search do not come back to the window's record.
    SelecionaMvaPeloNcm = [](const QString& data, TTabAssocNcmMva assoc, fb::Query*) {
        return Consultas3().SelecionaMvaPeloNcm(data, assoc);
    };
    AoClicar(this, Button80, [this] { Button80Click(); });
    AoClicar(this, Button72, [this] { ExibeDefineAntecEntradas(QString()); });
    AoClicar(this, Button73, [this] { ExibeDefineAntecAgrup(QString()); });
    for (QRadioButton* r : Radios9) AoClicar(this, r, [this] { ExibeDefineAntecEntradas(QString()); });
    for (QRadioButton* r : Radios10) AoClicar(this, r, [this] { ExibeDefineAntecAgrup(QString()); });
    for (QRadioButton* r : Radios11) AoClicar(this, r, [] { Geralbrevanton::RotinaEmElaboracao(); });
    connect(DBGrid49, &QAbstractItemView::doubleClicked, this, [this] {
        janela::Protege([this] {
            fb::Query* q = LinhaAtual(DBGrid49);
            if (!q) return;
            // The row is copied into a separate object before the detail is shown, so the detail
            // works from these values and not from the grid's query.
            TParAgruNcmMva_x grupo;
            grupo.CarregaDados(*q);
            ExibeDefineAntecDetalhe(QString(), grupo);
        });
    });
}

void DefinicaoAntecipacao::Mostra() {
    Janela->PageControl1->setActivePage(Janela->TabSheet(25));
    PageControlTab25->setActivePage(TabSheet25_1);
}

// A negative result, as for a group with no marked button, becomes 0, which is the "Todas"
// position. With "Somente Parcial" marked the result is 2.
int DefinicaoAntecipacao::Tipo(const std::vector<QRadioButton*>& radios) { return std::max(0, ItemMarcado(radios)); }

void DefinicaoAntecipacao::ExibeDefineAntecEntradas(const QString& ordem) {
    // The default-constructed group stands for no group restriction; the detail page calls the
    // same query with a filled one. The grid is loaded before the page is switched, so an
    // exception here leaves the current page in front.
    Carrega(DBGrid48, 300, [&] { return Dm().CsDefineAntec_x(Tipo(Radios9), ordem, TParAgruNcmMva_x()); });
    Janela->PageControl1->setActivePage(Janela->TabSheet(25));
    PageControlTab25->setActivePage(TabSheet25_2);
}

void DefinicaoAntecipacao::ExibeDefineAntecAgrup(const QString&) {
    // The waiting window may not exist, hence the null test at each use.
    if (FrAguarde) FrAguarde->Mostra(QStringLiteral("montando a consulta"));
    try {
        Carrega(DBGrid49, 300, [&] { return Dm().CsDefineAntec_x_Agrup(Tipo(Radios10)); });
    } catch (...) {
        // The waiting window must be hidden on failure too, otherwise it would stay on screen. The
        // exception is then rethrown, so the page switch below is skipped and the caller still
        // learns of the error.
        if (FrAguarde) FrAguarde->hide();
        throw;
    }
    if (FrAguarde) FrAguarde->hide();
    Janela->PageControl1->setActivePage(Janela->TabSheet(25));
    PageControlTab25->setActivePage(TabSheet25_3);
}

void DefinicaoAntecipacao::ExibeDefineAntecDetalhe(const QString& ordem, const TParAgruNcmMva_x& grupo) {
    Carrega(DBGrid50, 300, [&] { return Dm().CsDefineAntec_x(Tipo(Radios9), ordem, grupo); });
    // These values must follow the order of the captions built in the constructor and be at least
    // as many as the labels, because the loop below pairs them by index alone.
    const QStringList valores{grupo.NCM_ITEM, grupo.ANO,    grupo.CFOP,          grupo.CST,
                              grupo.COD_MVA,  grupo.NCM_MVA, grupo.NAO_ANTECIPAR, QString::number(grupo.QUANT)};
    for (size_t i = 0; i < DadosOrigem.size(); ++i) DadosOrigem[i]->setText(text::TextoParaJanela(valores[int(i)]));
    Janela->PageControl1->setActivePage(Janela->TabSheet(25));
    PageControlTab25->setActivePage(TabSheet25_4);
}

void DefinicaoAntecipacao::CarregaAssociacao(const fb::Query& q) {
    TTabAssocNcmMva& a = Janela->AssocNcmMvaAtual;
    // The record outlives each search, so it is reset before the row is copied; the fields not
    // assigned below would otherwise keep what an earlier use left in them.
    a.Limpa();
    const auto texto = [&q](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
    a.NCM = texto("NCM_ITEM");
    a.ANO = texto("ANO");
    a.CFOP = texto("CFOP");
    a.CST = texto("CST");
    a.COD_MVA = texto("COD_MVA");
    a.QUANT = q.FieldByName(QStringLiteral("QUANT")).AsInteger();
    a.ok = true;
}

void DefinicaoAntecipacao::AvisaSemCodigoMva() {
    // The record is loaded again from the current row because the question below is built from it.
    // With no current row, the earlier contents of the record are used.
    if (fb::Query* q = LinhaAtual(DBGrid49)) CarregaAssociacao(*q);
    const TTabAssocNcmMva& a = Janela->AssocNcmMvaAtual;
    if (Rotinasgerais::Pergunta(QStringLiteral("não tem codigo de MVA para o ítem\n\nNCM: ") + a.NCM +
                                QStringLiteral("\nEMIT_UF: ") + a.EMIT_UF + QStringLiteral("\nANO: ") + a.ANO +
                                QStringLiteral("\nCFOP: ") + a.CFOP + QStringLiteral("\nCST: ") + a.CST))
        Geralbrevanton::RotinaEmElaboracao();
}

void DefinicaoAntecipacao::Button80Click() {
    fb::Query* q = LinhaAtual(DBGrid49);
    if (!q || !SelecionaMvaPeloNcm) return;
    const QString ano = q->FieldByName(QStringLiteral("ANO")).AsString();
    // The year is turned into its first day, so 2023 gives "01/01/2023". An unchecked box or an
    // empty year gives an empty date.
    const QString data = CheckBox18->isChecked() && !ano.isEmpty() ? QStringLiteral("01/01/") + ano : QString();
    // This must come before the search, which receives the record as its argument.
    CarregaAssociacao(*q);
    const TInfMva mva = SelecionaMvaPeloNcm(data, Janela->AssocNcmMvaAtual, q);
    // An empty result ends the search with the record still holding the row's own values. This
    // test comes before the one for a missing code, which has its own warning.
    if (mva.Vazio()) return;
    if (mva.SemCodigoMva()) {
        AvisaSemCodigoMva();
        return;
    }
    // The marks carry no sub-item, and this page writes nothing: there is
    // no code to show.
    if (!mva.SubItem.Ok() || mva.SubItem.CODIGO <= 0) return;
    TTabAssocNcmMva& a = Janela->AssocNcmMvaAtual;
    // The summary is shown before the chosen code replaces the row's, so it still receives the
    // association with the code that came from the grid.
    if (CheckBox19->isChecked()) AssociacaoNcmMva::MostraResumoBusca(mva, a, a.NCM);
    // The reference points at the window's record, so the chosen code stays there after the method
    // ends, even when the next test returns early.
    a.COD_MVA = QString::number(mva.SubItem.CODIGO);
    if (AssociacaoNcmMva::FaltaDataEntConfirm()) return;
    a.MostraDados();
}
