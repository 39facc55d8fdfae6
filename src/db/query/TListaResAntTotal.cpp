/*
 * Turns the monthly rows of a total-anticipation summary into a running statement and writes it to
 * a grid or as CSV. Loading checks the columns, reads the rows aside, swaps them in and starts the
 * walk, which fills the computed fields from the loaded ones and appends the grand total to the
 * same vector. The flag temTotal_ tells whether that last row is there, and the code that adds,
 * drops or labels rows depends on it. A changed switch or an added month shows in the figures only
 * after CalculaSaldos runs again.
 */
#include "db/query/TListaResAntTotal.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "text/BrFormat.h"
#include "text/TextoNaJanela.h"

#include <QIODevice>
#include <QStringList>
#include <QTableWidget>

#include <stdexcept>

namespace {

// Sums are done on whole cents held in a qint64: C gives 12345 for 123.45 and D turns it back, so
// Mais and Menos give results at two places.
qint64 C(const fb::Decimal& d) { return d.rescaled(-2).value; }
fb::Decimal D(qint64 centavos) { return fb::Decimal{centavos, -2}; }
fb::Decimal Mais(const fb::Decimal& a, const fb::Decimal& b) { return D(C(a) + C(b)); }
fb::Decimal Menos(const fb::Decimal& a, const fb::Decimal& b) { return D(C(a) - C(b)); }
bool Negativo(const fb::Decimal& d) { return C(d) < 0; }
void ZeraNegativo(fb::Decimal& d) {
    if (Negativo(d)) d = D(0);
}

QString Formata(const fb::Decimal& d) {
    return text::FormatFloat(QStringLiteral("#,###,###,###,##0.00"), C(d), -2);
}

// The columns the loader reads, as the total summary names them.
const QStringList& ColunasLidas() {
    // These are the names TItemResAntTotal::CarregaDoDataSet reads. A column added there belongs
    // here too, so that a dataset lacking it is refused before any row is read.
    static const QStringList c = {QStringLiteral("ANO"),         QStringLiteral("MES"),
                                  QStringLiteral("C_ANT_RECOLHER"), QStringLiteral("ICMS_RETIDO"),
                                  QStringLiteral("VALOR_PRINC"), QStringLiteral("JUROS"),
                                  QStringLiteral("ACRES_MORATORIOS"), QStringLiteral("MULTA"),
                                  QStringLiteral("VALOR_TOTAL_RECOLHIDO"), QStringLiteral("VLR_AI_NF"),
                                  QStringLiteral("VLR_DEN_EXP"), QStringLiteral("VLR_RED_OUTROS")};
    return c;
}

// The 17 amounts in the order of the grid columns 2 to 18.
std::vector<const fb::Decimal*> ValoresGrade(const TItemResAntTotal& i) {
    // The pointers lead into i itself and hold only while that row lives. The order must match the
    // headings in TListaResAntTotal::ExibeNaGrade, and LinhaCsv repeats the same order in a list
    // of its own.
    return {&i.AntCalculada, &i.IcmsRetido, &i.VlrDevido1, &i.ValorPrinc, &i.VlrDevido2, &i.VlrAiNf,
            &i.VlrDenExp,    &i.VlrDevido3, &i.VlrRedOutros, &i.Arecolher4, &i.SdoNegAnter, &i.Arecolher5,
            &i.SdoNegAtual,  &i.Juros,      &i.AcresMoratorios, &i.Multa, &i.ValorTotalRecolhido};
}

void Celula(QTableWidget* grade, int linha, int coluna, const QString& texto) {
    // The grid owns the new item and deletes the one it replaces, so a cell can be written twice.
    grade->setItem(linha, coluna, new QTableWidgetItem(text::TextoParaJanela(texto)));
}

}  // namespace

// ------------------------------------------------------------------ a row

void TItemResAntTotal::CarregaDoDataSet(const fb::Query& ds) {
    auto v = [&ds](const char* coluna) { return ds.FieldByName(QLatin1String(coluna)).AsDecimal().rescaled(-2); };
    // The row is built aside and assigned at the end, so an exception while reading leaves this
    // object unchanged, and computed fields of an earlier walk do not survive.
    TItemResAntTotal r;
    r.Ok = true;
    r.Ano = ds.FieldByName(QStringLiteral("ANO")).AsInteger();
    // The month is read as text and trimmed: "03 " gives 3, and text that is no number gives 0.
    r.Mes = ds.FieldByName(QStringLiteral("MES")).AsString().trimmed().toInt();
    r.AntCalculada = v("C_ANT_RECOLHER");
    r.IcmsRetido = v("ICMS_RETIDO");
    r.ValorPrinc = v("VALOR_PRINC");
    r.Juros = v("JUROS");
    r.AcresMoratorios = v("ACRES_MORATORIOS");
    r.Multa = v("MULTA");
    r.ValorTotalRecolhido = v("VALOR_TOTAL_RECOLHIDO");
    r.VlrAiNf = v("VLR_AI_NF");
    r.VlrDenExp = v("VLR_DEN_EXP");
    r.VlrRedOutros = v("VLR_RED_OUTROS");
    *this = r;
}

void TItemResAntTotal::Acumula(const TItemResAntTotal& o) {
    // The two carry fields stay out because they repeat one balance: -20.00 still open through
    // three months would add up to -60.00.
    for (auto [alvo, fonte] : {std::pair{&AntCalculada, &o.AntCalculada}, std::pair{&IcmsRetido, &o.IcmsRetido},
                               std::pair{&VlrDevido1, &o.VlrDevido1}, std::pair{&ValorPrinc, &o.ValorPrinc},
                               std::pair{&VlrDevido2, &o.VlrDevido2}, std::pair{&VlrAiNf, &o.VlrAiNf},
                               std::pair{&VlrDenExp, &o.VlrDenExp}, std::pair{&VlrDevido3, &o.VlrDevido3},
                               std::pair{&VlrRedOutros, &o.VlrRedOutros}, std::pair{&Arecolher4, &o.Arecolher4},
                               std::pair{&Arecolher5, &o.Arecolher5}, std::pair{&Juros, &o.Juros},
                               std::pair{&AcresMoratorios, &o.AcresMoratorios}, std::pair{&Multa, &o.Multa},
                               std::pair{&ValorTotalRecolhido, &o.ValorTotalRecolhido}})
        *alvo = Mais(*alvo, *fonte);
}

void TItemResAntTotal::ExibeNaGrade(QTableWidget* grade, int linha) const {
    if (grade->rowCount() < linha + 1) grade->setRowCount(linha + 1);
    Celula(grade, linha, 0, QString::number(Ano));
    Celula(grade, linha, 1, Rotinasfirebird::IntComZeros(Mes, 2));
    const auto valores = ValoresGrade(*this);
    for (int i = 0; i < int(valores.size()); ++i) Celula(grade, linha, 2 + i, Formata(*valores[i]));
}

QString TItemResAntTotal::LinhaCsv() const {
    QString l;
    for (const fb::Decimal* v : {&AntCalculada, &IcmsRetido, &VlrDevido1, &ValorPrinc, &VlrDevido2, &VlrAiNf,
                                 &VlrDenExp, &VlrDevido3, &VlrRedOutros, &Arecolher4, &SdoNegAnter, &Arecolher5,
                                 &SdoNegAtual, &Juros, &AcresMoratorios, &Multa, &ValorTotalRecolhido})
        l += Formata(*v) + QLatin1Char(';');
    return l + QStringLiteral("\r\n");
}

// ----------------------------------------------------------------- the list

void TListaResAntTotal::CarregaDoDataSet(fb::Query& ds) {
    // All the names are checked before the first row is read; the error names the first one
    // missing.
    for (const QString& coluna : ColunasLidas()) {
        bool achou = false;
        ds.FindField(coluna, &achou);
        if (!achou)
            throw std::runtime_error(
                (QStringLiteral("resumo da antecipação total sem a coluna ") + coluna).toStdString());
    }
    // The rows gather in a local vector, so a failure halfway through the dataset leaves Itens as
    // it was.
    std::vector<TItemResAntTotal> lidos;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        TItemResAntTotal r;
        r.CarregaDoDataSet(ds);
        lidos.push_back(r);
    }
    Itens = std::move(lidos);
    // The new rows hold no total yet. With the flag still set, CalculaSaldos would drop the last
    // month as if it were the total.
    temTotal_ = false;
    Ok = true;
    CalculaSaldos();
}

void TListaResAntTotal::CalculaSaldos() {
    // The old total goes first, or the walk would treat it as one more month. Since the walk
    // writes only computed fields, it can be repeated after a switch changes.
    if (temTotal_) {
        Itens.pop_back();
        temTotal_ = false;
    }
    // For example, with payments and carry on, 100.00 calculated, 30.00 retained and 90.00 paid
    // give 70.00, then -20.00. The next month, with 50.00 in Arecolher4, ends at 30.00 in
    // Arecolher5.
    fb::Decimal c = D(0);  // the negative balance carried from the month before
    for (TItemResAntTotal& i : Itens) {
        i.SdoNegAnter = CompensaSdoNegativo ? c : D(0);
        i.VlrDevido1 = Menos(i.AntCalculada, i.IcmsRetido);
        i.VlrDevido2 = CompensaPagtos ? Menos(i.VlrDevido1, i.ValorPrinc) : i.VlrDevido1;
        i.VlrDevido3 = CompensaAiNfDe ? Menos(Menos(i.VlrDevido2, i.VlrAiNf), i.VlrDenExp) : i.VlrDevido2;
        i.Arecolher4 = CompensaOutrasReduc ? Menos(i.VlrDevido3, i.VlrRedOutros) : i.VlrDevido3;
        i.Arecolher5 = (CompensaSdoNegativo && Negativo(i.SdoNegAnter)) ? Mais(i.SdoNegAnter, i.Arecolher4) : i.Arecolher4;
        // The carry is taken before the month's negatives are shown as zero.
        c = Negativo(i.Arecolher5) ? i.Arecolher5 : D(0);
        // Set whatever the carry switch says: with it off, the month still shows its own negative
        // here, but the next month's SdoNegAnter is 0.
        i.SdoNegAtual = c;
        if (ZeraSaldosNegativos)
            for (fb::Decimal* v : {&i.VlrDevido1, &i.VlrDevido2, &i.VlrDevido3, &i.Arecolher4}) ZeraNegativo(*v);
        if (ZeraArecolherNegativo) ZeraNegativo(i.Arecolher5);
    }
    // The total adds the months as shown, after zeroing: without carry, -20.00 and 50.00 give
    // 30.00, but 50.00 when ZeraArecolherNegativo is on. Its Ok stays false, since Acumula does
    // not set it.
    TotalGeral.Limpa();
    for (const TItemResAntTotal& i : Itens) TotalGeral.Acumula(i);
    Itens.push_back(TotalGeral);
    temTotal_ = true;
}

const TItemResAntTotal& TListaResAntTotal::Item(int indice) const {
    if (indice < 0 || indice >= Quantidade())
        throw std::out_of_range((QStringLiteral("indice de elemento (") + QString::number(indice) +
                                 QStringLiteral(") fora do limite ") + QString::number(Quantidade()))
                                    .toStdString());
    return Itens[size_t(indice)];
}

void TListaResAntTotal::Adiciona(const TItemResAntTotal& item) {
    if (temTotal_) {
        // The new month goes in before the total row, which must stay last for the next walk to
        // remove it. The total itself does not change until then.
        Itens.insert(Itens.end() - 1, item);
        return;
    }
    Itens.push_back(item);
}

// On a list walked without months, the total row is the first one and the result is "0".
QString TListaResAntTotal::AnoInicial() const { return QString::number(Item(0).Ano); }

void TListaResAntTotal::ExibeNaGrade(QTableWidget* grade) const {
    static const char* titulos[] = {"ANO", "MES", "CALCULADA", "RETIDA FONTE", "VLR DEVIDO 1", "VALOR_PRINC",
                                    "VLR DEVIDO 2", "VLR_AI_NF", "VLR_DEN_EXP", "VLR DEVIDO 3", "VLR OUTROS ABATIM",
                                    "A RECOLHER 4", "SDO.NEG.ANTER", "A RECOLHER 5", "SDO.NEG.ATUAL", "JUROS",
                                    "ACRESCIMOS", "MULTA", "TOTAL RECOLHIDO"};
    grade->clear();
    grade->setColumnCount(19);
    // One row more than the list, because the headings are ordinary cells in grid row 0. List row
    // l therefore sits in grid row l + 1, and the total, last in the list, in grid row
    // Quantidade().
    grade->setRowCount(Quantidade() + 1);
    for (int c = 0; c < 19; ++c) {
        Celula(grade, 0, c, QString::fromUtf8(titulos[c]));
        grade->setColumnWidth(c, c < 2 ? 30 : 100);
    }
    for (int l = 0; l < Quantidade(); ++l) Itens[size_t(l)].ExibeNaGrade(grade, l + 1);
    // The total row has no year and month of its own: it says what it is.
    if (temTotal_ && Quantidade() > 0) {
        Celula(grade, Quantidade(), 0, QStringLiteral("TOTAL"));
        Celula(grade, Quantidade(), 1, QString());
    }
}

bool TListaResAntTotal::GravaCsv(QIODevice& arquivo) const {
    // Every line whole, or false at the first one the device refused.
    for (const TItemResAntTotal& i : Itens) {
        // The line holds the amounts alone, without year or month, and no heading is written.
        // Lines accepted before a refused one stay in the device.
        const QByteArray linha = i.LinhaCsv().toLatin1();
        if (arquivo.write(linha) != linha.size()) return false;
    }
    return true;
}
