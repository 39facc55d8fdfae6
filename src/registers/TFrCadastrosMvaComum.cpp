/*
 * Checks typed codes, builds and fills the four-value validity box, and shows the register data of
 * the NCM in a grid's current row. Both grid readers go through one helper that yields a query
 * only when it stands on a row, so an unbound, closed or empty grid gives blank labels or no
 * action. The box builder hands its labels out through an array that the filling function takes
 * later, so the box must be built first.
 */
#include "registers/TFrCadastrosMvaComum.h"

#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfNcm.h"
#include "common/CadastroPagina.h"
#include "ui/DBGrid.h"
#include "text/TextoNaJanela.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace cadastrosmva {

namespace {

fb::Query* Dados(ui::DBGrid* g) {
    fb::Query* q = g && g->dataSource() ? g->DataSet() : nullptr;
    return q && q->Active() && !q->IsEmpty() && !q->Eof() ? q : nullptr;
}

}  // namespace

QString CodigoDigitado(const char* coluna, const QString& texto) {
    // Trimming serves this test only: a typed " 8471" keeps its blank in the result, and that
    // blank counts towards the 20.
    if (Rotinasgerais::Trim(texto).isEmpty())
        throw registros::ErroCadastro(QStringLiteral("informe o ") + QLatin1String(coluna) + QStringLiteral(" do ítem"));
    if (texto.size() > 20)
        throw registros::ErroCadastro(QLatin1String(coluna) + QStringLiteral(" com ") + QString::number(texto.size()) +
                                      QStringLiteral(" caracteres, mais que os 20 da coluna"));
    return texto;
}

QGroupBox* CaixaVigencia(QWidget* pai, QLabel* (&rotulos)[4], const QString& prefixo) {
    auto* g = new QGroupBox(QString::fromUtf8(" DADOS DA VIGÊNCIA CONSULTADA "), pai);
    auto* l = new QGridLayout(g);
    const char* const legendas[4] = {"CÓDIGO:", "DESCRIÇÃO:", "DATA INICIAL:", "DATA FINAL:"};
    for (int i = 0; i < 4; ++i) {
        l->addWidget(new QLabel(QString::fromUtf8(legendas[i]), g), i, 0);
        rotulos[i] = new QLabel(g);
        rotulos[i]->setObjectName(prefixo + QString::number(i + 1));
        l->addWidget(rotulos[i], i, 1);
    }
    return g;
}

void MostraVigencia(QLabel* const (&rotulos)[4], ui::DBGrid* vigencias) {
    const fb::Query* q = Dados(vigencias);
    // Same order as the captions in CaixaVigencia, because index i ties a caption to its field.
    const char* const campos[4] = {"CODIGO", "DESCRICAO", "DATA_INICIO", "DATA_FIM"};
    for (int i = 0; i < 4; ++i)
        rotulos[i]->setText(text::TextoParaJanela(q ? q->FieldByName(QLatin1String(campos[i])).AsString() : QString()));
}

void ConsultaNcm(ui::DBGrid* grade) {
    const fb::Query* q = Dados(grade);
    if (!q) return;
    TInfNcmCodigo c(q->FieldByName(QStringLiteral("NCM")).AsString());
    if (!c.Ok()) return;
    if (dmarquivosapl) dmarquivosapl->InfNcmTabUnica(c);
    c.MostraDados();
}

}  // namespace cadastrosmva
