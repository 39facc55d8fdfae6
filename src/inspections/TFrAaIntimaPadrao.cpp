// Standard intimations: an intimation with its items saved as a standard,
// and a standard turned into a new intimation. Both directions copy rows;
// nothing links a standard to the intimations it came from or made.
//
// Each direction writes its header and its items as one unit of work: a
// refused row undoes the rows written before it, so no standard or
// intimation is ever left with part of its items. The header columns are
// the intimation editor's boxes, so DATA, HORA and CONTROLE cross from one
// header row to the other in the form each column is written in.

#include "inspections/TFrAaIntima.h"
#include "inspections/ControlesJanela.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using janela::Protege;
using Rotinasgerais::Erro;
using aaintima::Caixa;
using aaintima::CaixasIntimacao;

using namespace inspecoes::controles;

namespace {

// The width of the standard's address: a longer address cannot be kept.
constexpr int kLarguraEnderecoPadrao = 100;

const fb::Query* LinhaAtual(ui::DBGrid* grade) {
    const fb::Query* q = grade->DataSet();
    return q && q->Active() && !q->IsEmpty() ? q : nullptr;
}

QString Campo(const fb::Query& q, const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString(); }

// Where a copy failed: its header or one of its items.
struct Etapa {
    QString parte = QStringLiteral(" - CADASTRO ");
    QString origem;          // the item that failed, for the message
    QStringList linhas;      // the command that failed
};

// Shows the failure with the failing command and raises it, named after
// the handler and the part that failed.
[[noreturn]] void FalhaCopia(const char* handler, const Etapa& etapa, const std::exception& e) {
    const QString nome = QStringLiteral("TFrAaIntima::") + QLatin1String(handler);
    const QString erro = etapa.origem + consulta::TextoDoErro(e);
    TFrMensBrevanton2::Relata(QStringLiteral("ERRO ") + nome + etapa.parte + QLatin1Char('\n') + erro, etapa.linhas);
    throw Erro(QStringLiteral("ERRO ROTINA ") + nome + etapa.parte + erro);
}

}  // namespace

void TFrAaIntima::ConstroiPaginasPadrao() {
    auto* l = new QVBoxLayout(TabSheet1_4);
    PageControl3 = new ui::PageControl(TabSheet1_4);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    l->addWidget(PageControl3);
    TabSheet1_4_1 = Pagina(PageControl3, "TabSheet1_4_1");
    TabSheet1_4_2 = Pagina(PageControl3, "TabSheet1_4_2");

    auto* l1 = new QVBoxLayout(TabSheet1_4_1);
    l1->addWidget(Titulo(TabSheet1_4_1, QStringLiteral("CADASTRO DE INTIMAÇÕES PADRÃO")));
    l1->addWidget(new QLabel(QStringLiteral("Clique na linha abaixo para ver detalhes da intimação padrão"), TabSheet1_4_1));
    DBGrid4 = Grade(TabSheet1_4_1, "DBGrid4");
    l1->addWidget(DBGrid4, 1);
    BitBtn10 = Botao(TabSheet1_4_1, "BitBtn10", QStringLiteral("&Retorna"));
    l1->addWidget(BitBtn10, 0, Qt::AlignLeft);

    auto* l2 = new QVBoxLayout(TabSheet1_4_2);
    l2->addWidget(Titulo(TabSheet1_4_2, QStringLiteral("INTIMAÇÕES  PADRÃO - ÍTENS DA INTIMAÇÃO PADRÃO SELECIONADA")));
    DBGrid5 = Grade(TabSheet1_4_2, "DBGrid5");
    l2->addWidget(DBGrid5, 1);
    auto* botoes = new QHBoxLayout;
    BitBtn11 = Botao(TabSheet1_4_2, "BitBtn11", QStringLiteral("&Retorna"));
    Button24 = Botao(TabSheet1_4_2, "Button24", QStringLiteral("Usar este padrão"));
    botoes->addWidget(BitBtn11);
    botoes->addWidget(Button24);
    botoes->addStretch(1);
    l2->addLayout(botoes);

    const QList<std::pair<QPushButton*, void (TFrAaIntima::*)()>> acoes = {
        {BitBtn10, &TFrAaIntima::BitBtn10Click},
        {BitBtn11, &TFrAaIntima::BitBtn11Click},
        {Button24, &TFrAaIntima::Button24Click},
    };
    for (const auto& [b, m] : acoes)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
    connect(DBGrid4, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid4DblClick(); }); });
}

void TFrAaIntima::Button23Click() {
    Liga(DBGrid4, [&] { return Modulo().AaIntimacaoPadraoCad(QString()); }, 300);
    PageControl2->setActivePage(TabSheet1_4);
    PageControl3->setActivePage(TabSheet1_4_1);
}

void TFrAaIntima::BitBtn10Click() {
    Modulo().LiberaGrade(DBGrid4);
    PageControl2->setActivePage(TabSheet1_1);
}

void TFrAaIntima::DBGrid4DblClick() {
    const fb::Query* padrao = LinhaAtual(DBGrid4);
    if (!padrao) return;
    const QString codigo = Campo(*padrao, "CODIGO");
    Liga(DBGrid5, [&] { return Modulo().CsAaIntimaPadraoItens(codigo, QString()); }, 300);
    PageControl3->setActivePage(TabSheet1_4_2);
}

void TFrAaIntima::BitBtn11Click() {
    Modulo().LiberaGrade(DBGrid5);
    PageControl3->setActivePage(TabSheet1_4_1);
}

void TFrAaIntima::CopiaIntimacao(const char* handler, const QString& tabela, const QString& tabelaItens,
                                 const fb::Query& cabecalho, ui::DBGrid* itens) {
    Tdmarquivosapl& dm = Modulo();
    const QList<Caixa>& caixas = CaixasIntimacao();
    Etapa etapa;
    try {
        dm.Unidade([&] {
            const int chave = dm.ProximoCodigo(tabela);
            QStringList colunas, valores;
            for (int i = 0; i < caixas.size(); ++i) {
                colunas << QLatin1String(caixas.at(i).coluna);
                valores << (i == 0 ? QString::number(chave) : LiteralDaLinha(caixas.at(i), cabecalho));
            }
            MontaInsert(tabela, colunas, valores);
            etapa.linhas = Lista1;
            dm.EnviaComandoDb(Lista1);

            // The items in the order the grid shows them; their position is
            // not copied.
            etapa.parte = QStringLiteral(" - ÍTENS ");
            fb::Query* q = itens->DataSet();
            if (!q || !q->Active()) return;
            int n = 0;
            for (q->First(); !q->Eof(); q->Next()) {
                const fb::Query& item = *q;
                ++n;
                etapa.origem = QStringLiteral("ítem ") + QString::number(n) + QStringLiteral(" (documento ") +
                               Campo(item, "CODIGO_DOCLIVRO") + QStringLiteral("): ");
                const int chaveItem = dm.ProximoCodigo(tabelaItens);
                MontaInsert(tabelaItens,
                            {QStringLiteral("CODIGO"), QStringLiteral("CODIGO_INTIMA"), QStringLiteral("CODIGO_DOCLIVRO"),
                             QStringLiteral("COMPLEMENTO"), QStringLiteral("CONTROLE")},
                            {QString::number(chaveItem), QString::number(chave),
                             Rotinasgerais::TrataNumeroFirebird(Campo(item, "CODIGO_DOCLIVRO")),
                             Rotinasgerais::TrataStringFirebird(Campo(item, "COMPLEMENTO")),
                             Rotinasgerais::TrataNumeroFirebird(Campo(item, "CONTROLE"))});
                etapa.linhas = Lista1;
                dm.EnviaComandoDb(Lista1);
            }
        });
    } catch (const std::exception& e) {
        FalhaCopia(handler, etapa, e);
    }
}

void TFrAaIntima::Button22Click() {
    const fb::Query* intimacao = LinhaAtual(DBGrid1);
    if (!intimacao) {
        ui::dialogs().Message(QStringLiteral("tabela vazia"));
        return;
    }
    // The standard keeps a shorter address: refused before anything is
    // written.
    const QString endereco = Campo(*intimacao, "ENDERECO");
    if (endereco.size() > kLarguraEnderecoPadrao) {
        ui::dialogs().Message(QStringLiteral("o endereço desta intimação tem ") + QString::number(endereco.size()) +
                              QStringLiteral(" caracteres e a intimação padrão guarda até ") +
                              QString::number(kLarguraEnderecoPadrao) + QStringLiteral(": ") + endereco);
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("Salva para uso em outra intimação"))) return;
    CopiaIntimacao("Button22Click", Geralbrevanton::AA_INTIMA_CAD14_PCAD, Geralbrevanton::AA_INTIMA_CAD15_PITENS,
                   *intimacao, DBGrid2);
}

void TFrAaIntima::Button24Click() {
    if (Rotinasgerais::Pergunta(QStringLiteral("Salva para uso em outra intimação"))) {
        const fb::Query* padrao = LinhaAtual(DBGrid4);
        if (!padrao) {
            ui::dialogs().Message(QStringLiteral("tabela vazia"));
            return;
        }
        CopiaIntimacao("Button24Click", Geralbrevanton::AA_INTIMA_CAD10_CAD, Geralbrevanton::AA_INTIMA_CAD11_ITENS,
                       *padrao, DBGrid5);
    }
    Tdmarquivosapl& dm = Modulo();
    for (ui::DBGrid* g : {DBGrid5, DBGrid4, DBGrid2}) dm.LiberaGrade(g);
    MostraIntimacoes(QString());
}
