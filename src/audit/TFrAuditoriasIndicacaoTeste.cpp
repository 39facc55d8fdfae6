// "TESTE NOVO RESUMO ANTECIPAÇÃO PARCIAL VIA PROCEDURE": what the taxpayer
// paid by DAE month by month under the partial-anticipation revenue codes,
// as the audit database's procedure sums it, with the values it was given.

#include "audit/TFrAuditoriasIndicacao.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "audit/PaginasBancada.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The accented captions are stored as UTF-8 bytes. Decoding them as Latin-1 would turn each
// accented letter into two wrong characters, so literals with accents go through here.
QString S(const char* texto) { return QString::fromUtf8(texto); }

// The calculation form the test view passes.
const QString kFormaTeste = QStringLiteral("1");

}  // namespace

// Appends the page as the last tab of PageControlTab13 and creates the labels and the grid.
// MostraTesteNovoResAntParcial dereferences them without a check, so this has to run first.
void TFrAuditorias::IndicacaoAntec::ConstroiTesteResAntParcial() {
    TFrAuditorias* w = janela_;
    TabSheet13_15 = bancada::Pagina(w->PageControlTab13, QStringLiteral("TabSheet13_15"), w->PageControlTab13->PageCount());
    auto* l = static_cast<QVBoxLayout*>(TabSheet13_15->layout());
    auto* titulo = new QLabel(S("TESTE NOVO RESUMO ANTECIPAÇÃO PARCIAL VIA PROCEDURE"), TabSheet13_15);
    titulo->setObjectName(QStringLiteral("LabelTituloTesteResAntParcial"));
    l->addWidget(titulo);
    auto* linha = new QHBoxLayout;
    BitBtn91 = bancada::Botao(TabSheet13_15, linha, "BitBtn91", S("&Retornar"));
    // Each entry holds the address of a label member, so the loop can store the new widget
    // straight into it. The array nomes runs parallel through i: entry 1 fills LabelInscricaoTeste
    // and takes the object name "LabelInscricaoTeste". A row added here needs its name at the same
    // position there.
    const std::pair<QLabel**, const char*> valores[] = {{&LabelReceitasTeste, "Receitas"},
                                                        {&LabelInscricaoTeste, "Inscrição"},
                                                        {&LabelEstabTeste, "Estabelecimento"},
                                                        {&LabelAnoTeste, "Ano"},
                                                        {&LabelFormaTeste, "Forma de cálculo"}};
    const char* const nomes[] = {"LabelReceitasTeste", "LabelInscricaoTeste", "LabelEstabTeste", "LabelAnoTeste",
                                 "LabelFormaTeste"};
    int i = 0;
    for (const auto& [rotulo, legenda] : valores) {
        *rotulo = new QLabel(TabSheet13_15);
        (*rotulo)->setObjectName(QLatin1String(nomes[i++]));
        linha->addWidget(bancada::Rotulo(TabSheet13_15, QString::fromUtf8(legenda), *rotulo));
        linha->addWidget(*rotulo);
    }
    linha->addStretch(1);
    l->addLayout(linha);
    DBGrid103 = new ui::DBGrid(TabSheet13_15);
    DBGrid103->setObjectName(QStringLiteral("DBGrid103"));
    l->addWidget(DBGrid103, 1);
    w->AoClicar(BitBtn91, [this] { RetornaTesteNovoResAntParcial(); });
    w->DefineRetornar(BitBtn91);
}

void TFrAuditorias::IndicacaoAntec::TesteNovoResumoAntParcial() {
    // The question is answered before the page is touched, and the answer travels on as compensa.
    MostraTesteNovoResAntParcial(Rotinasgerais::Pergunta(S("compensa valores recolhidos a maior anteriormente")));
}

void TFrAuditorias::IndicacaoAntec::MostraTesteNovoResAntParcial(bool compensa) {
    TFrAuditorias* w = janela_;
    // A blank or whitespace-only list falls back to "2175". The trim serves only this test: a
    // filled list is passed on exactly as stored, spaces included.
    const QString receitas = Geralbrevanton::ReceitasAntecParcial.trimmed().isEmpty()
                                 ? QStringLiteral("2175")
                                 : Geralbrevanton::ReceitasAntecParcial;
    const QString inscricao = servico.Estab.INSCRICAOESTADUAL;
    const QString estab = servico.Estab.CODIGO;
    // The summary of the exercise in hand (the view once had a fixed year).
    const QString ano = servico.Exerc.StringAno();
    // The labels show the very strings handed to the query below, so a reader can tell what the
    // figures refer to. The compensa answer is passed too but has no label.
    LabelReceitasTeste->setText(text::TextoParaJanela(receitas));
    LabelInscricaoTeste->setText(text::TextoParaJanela(inscricao));
    LabelEstabTeste->setText(text::TextoParaJanela(estab));
    LabelAnoTeste->setText(text::TextoParaJanela(ano));
    LabelFormaTeste->setText(text::TextoParaJanela(kFormaTeste));
    Tdmarquivos& dm = *dmarquivos;
    dm.LiberaGrade(DBGrid103);
    DBGrid103->setDataSource(
        dm.AudTesteNovoResAntParcial(receitas, inscricao, estab, ano, compensa, kFormaTeste, QString()));
    // The tab is nested, so both levels must be switched: TabSheet13 on the outer control, then
    // TabSheet13_15 inside it. This comes after the query, so an exception there leaves the
    // visible page as it was.
    w->PageControl1->setActivePage(w->TabSheet13);
    w->PageControlTab13->setActivePage(TabSheet13_15);
}

void TFrAuditorias::IndicacaoAntec::RetornaTesteNovoResAntParcial() {
    // The grid lets go of its result before the page is left. The way back is fixed to TabSheet6,
    // whatever page was active earlier.
    dmarquivos->LiberaGrade(DBGrid103);
    janela_->PageControl1->setActivePage(janela_->TabSheet6);
}
