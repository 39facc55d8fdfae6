// The test view of the new partial-anticipation monthly summary.

#include "audit/TFrAuditoriasTesteResParcial.h"

#include "app/Geralbrevanton.h"
#include "audit/PaginasBancada.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds one extra page at the end of the inner tab set, five labels over a grid, and fills it on
// request. The constructor only creates the widgets; MostraTesteNovoResAntParcial opens the query
// and writes its arguments, apart from compensa, into the labels, so the text above the grid tells
// what the rows were asked for. The grid's query comes from dmarquivos and is released both before
// a new one is taken and when the page is left.
TFrAuditorias::TesteResAntParcial::TesteResAntParcial(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    TFrAuditorias* w = janela_;
    Pagina = bancada::Pagina(w->PageControlTab13, QStringLiteral("TabSheetTesteResAntParcial"), w->PageControlTab13->count());
    auto* l = static_cast<QVBoxLayout*>(Pagina->layout());
    l->addWidget(new QLabel(QStringLiteral("TESTE NOVO RESUMO ANTECIPAÇÃO PARCIAL"), Pagina));
    auto* dados = new QFormLayout;
    auto rotulo = [this, dados](const char* nome, const QString& titulo) {
        auto* valor = new QLabel(Pagina);
        valor->setObjectName(QString::fromLatin1(nome));
        dados->addRow(titulo, valor);
        return valor;
    };
    LabelReceita = rotulo("LabelReceitaTesteRes", QStringLiteral("Receita:"));
    LabelInscricao = rotulo("LabelInscricaoTesteRes", QStringLiteral("Inscrição:"));
    LabelEstab = rotulo("LabelEstabTesteRes", QStringLiteral("Estabelecimento:"));
    LabelAno = rotulo("LabelAnoTesteRes", QStringLiteral("Ano:"));
    LabelForma = rotulo("LabelFormaTesteRes", QStringLiteral("Forma de cálculo:"));
    l->addLayout(dados);
    Grade = new ui::DBGrid(Pagina);
    Grade->setObjectName(QStringLiteral("DBGridTesteResAntParcial"));
    l->addWidget(Grade, 1);
    auto* botoes = new QHBoxLayout;
    Retornar = bancada::Botao(Pagina, botoes, "BitBtnTesteResAntParcial", QStringLiteral("&Retornar"));
    botoes->addStretch(1);
    l->addLayout(botoes);
    connect(Retornar, &QPushButton::clicked, w, [this, w] { w->Protege([this] { BitBtnRetornaClick(); }); });
    w->DefineRetornar(Retornar);
}

void TFrAuditorias::TesteResAntParcial::MostraTesteNovoResAntParcial(bool compensa) {
    QString receitas = Geralbrevanton::ReceitasAntecParcial;
    // The configured list of codes wins; the literal is used only when that list is empty, so the
    // query gets a code either way.
    if (receitas.isEmpty()) receitas = QStringLiteral("2175");
    // The summary of the exercise in hand (the view once had a fixed year).
    const QString ano = servico.Exerc.StringAno();
    const QString forma = QStringLiteral("1");
    LabelReceita->setText(receitas);
    LabelInscricao->setText(servico.Estab.INSCRICAOESTADUAL);
    LabelEstab->setText(servico.Estab.CODIGO);
    LabelAno->setText(ano);
    LabelForma->setText(forma);
    // The query of an earlier showing is released first, because the grid is about to be given
    // another one.
    dmarquivos->LiberaGrade(Grade);
    Grade->setDataSource(dmarquivos->AudTesteNovoResAntParcial(receitas, servico.Estab.INSCRICAOESTADUAL,
                                                               servico.Estab.CODIGO, ano, compensa, forma, QString()));
    // Both levels have to be switched: the outer control to the tab, then the inner one to this
    // page.
    janela_->PageControl1->setActivePage(janela_->TabSheet13);
    janela_->PageControlTab13->setActivePage(Pagina);
}

void TFrAuditorias::TesteResAntParcial::BitBtnRetornaClick() {
    // Released before leaving, so that the query is not held while the page is out of sight.
    dmarquivos->LiberaGrade(Grade);
    janela_->MostraPaginaPrincipal();
}
