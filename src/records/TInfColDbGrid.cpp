/*
 * Describes one grid column as twelve values, taken from a live column or reset to defaults, and
 * writes them to a table either as a name and value list or as a single row. Both table forms draw
 * on the same ordered list of texts, which runs parallel to NomesCampos.
 */
#include "records/TInfColDbGrid.h"

#include "ui/QueryModel.h"
#include "text/TextoNaJanela.h"

#include <QTableWidget>

const char* const TInfColDbGrid::NomesCampos[12] = {
    "CODIGO",      "COD_GRID",        "QRY_POSICAO", "QRY_NOME_CPO",   "USU_POSICAO", "USU_TITULO",
    "USU_LARGURA", "USU_ALINHAMENTO", "USU_COR",     "USU_FORMATACAO", "USU_VISIVEL", "CONTROLE"};

namespace {

// The order must match NomesCampos entry by entry, because the writers pair names and values by
// index alone and count to 12.
QStringList textos(const TInfColDbGrid& r) {
    auto n = [](int v) { return QString::number(v); };
    return {n(r.CODIGO),      n(r.COD_GRID),        n(r.QRY_POSICAO), r.QRY_NOME_CPO,
            n(r.USU_POSICAO), r.USU_TITULO,         n(r.USU_LARGURA), n(r.USU_ALINHAMENTO),
            n(r.USU_COR),     r.USU_FORMATACAO,     n(r.USU_VISIVEL), n(r.CONTROLE)};
}

}  // namespace

void TInfColDbGrid::Limpa() {
    ok = false;
    CODIGO = 0;
    COD_GRID = 0;
    // -1 marks a position as not set, since 0 could be a real one.
    QRY_POSICAO = -1;
    QRY_NOME_CPO.clear();
    USU_POSICAO = -1;
    USU_TITULO.clear();
    USU_LARGURA = 0;
    USU_ALINHAMENTO = 0;
    USU_COR = 0;
    USU_FORMATACAO.clear();
    USU_VISIVEL = -1;
    CONTROLE = 0;
}

bool TInfColDbGrid::CarregaDaColuna(const ui::GridColumn& coluna) {
    ok = true;
    // The keys and positions are not read from the column; resetting them keeps values of an
    // earlier use out of the record.
    CODIGO = 0;
    COD_GRID = 0;
    QRY_POSICAO = -1;
    QRY_NOME_CPO = coluna.FieldName();
    USU_POSICAO = -1;
    USU_TITULO = coluna.Title();
    USU_LARGURA = coluna.Width();
    // The mask drops the vertical flags. Right is tested before centre, and whatever is neither,
    // such as left or justified, becomes 0.
    const Qt::Alignment a = coluna.Alignment() & Qt::AlignHorizontal_Mask;
    USU_ALINHAMENTO = (a & Qt::AlignRight) ? 1 : (a & Qt::AlignHCenter) ? 2 : 0;
    const QColor cor = coluna.Color();
    // Red goes in the lowest byte, the reverse of the usual RGB order: red 0x10, green 0x20 and
    // blue 0x30 give 0x302010. An invalid QColor means that the column has no colour of its own.
    USU_COR = cor.isValid() ? (cor.red() | (cor.green() << 8) | (cor.blue() << 16)) : CorPadraoGrade;
    // The grid's fields carry no edit mask: the display format stays empty.
    USU_FORMATACAO.clear();
    USU_VISIVEL = coluna.Visible() ? 1 : 0;
    CONTROLE = 0;
    return ok;
}

void TInfColDbGrid::MostraNaGrade(QTableWidget* grade) const {
    grade->clear();
    grade->setColumnCount(2);
    grade->setRowCount(12);
    grade->setColumnWidth(0, 200);
    grade->setColumnWidth(1, 400);
    const QStringList v = textos(*this);
    for (int i = 0; i < 12; ++i) {
        grade->setItem(i, 0, new QTableWidgetItem(text::TextoParaJanela(QString::fromLatin1(NomesCampos[i]))));
        grade->setItem(i, 1, new QTableWidgetItem(text::TextoParaJanela(v.at(i))));
    }
}

void TInfColDbGrid::GravaNaLinhaGrade(QTableWidget* grade, int linha) const {
    // The table only grows here, so rows already written and any extra columns stay.
    if (grade->rowCount() < linha + 1) grade->setRowCount(linha + 1);
    if (grade->columnCount() < 12) grade->setColumnCount(12);
    const QStringList v = textos(*this);
    for (int i = 0; i < 12; ++i) grade->setItem(linha, i, new QTableWidgetItem(text::TextoParaJanela(v.at(i))));
}
