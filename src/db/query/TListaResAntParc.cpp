/*
 * Turns the rows of the partial anticipation summary into monthly items, works out what is still
 * due each month, and shows the result in a grid, as text or as CSV. CarregaDoDataSet reads the
 * stored amounts, CalculaSaldos derives the others from them and from the option flags, and the
 * yearly subtotals are then summed again from the months. Balances run from one item to the next,
 * so the order of Itens matters. Call CalculaSaldos after changing a flag, and then
 * MontaListaComTotais, since ListaExibicao holds copies.
 */
#include "db/query/TListaResAntParc.h"

#include "common/Rotinasgerais.h"
#include "db/query/ColunasResumoAntParc.h"
#include "fb/Query.h"
#include "text/BrFormat.h"
#include "text/Cp1252.h"
#include "ui/Dialogs.h"
#include "text/TextoNaJanela.h"

#include <QIODevice>
#include <QTableWidget>

#include <algorithm>

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// Amounts are held in cents, percentages in ten-thousandths of a point.
fb::Decimal Centavos(fb::Decimal v) { return v.rescaled(-2); }
// Both operands are brought to cents first, so amounts of different scales can be added.
fb::Decimal Soma(fb::Decimal a, fb::Decimal b) { return {Centavos(a).value + Centavos(b).value, -2}; }
fb::Decimal Menos(fb::Decimal a, fb::Decimal b) { return {Centavos(a).value - Centavos(b).value, -2}; }
bool Negativo(fb::Decimal v) { return v.value < 0; }
bool Positivo(fb::Decimal v) { return v.value > 0; }
const fb::Decimal kZero{0, -2};

// The amount less the percentage (below 0 counts as 0, above 100 as 100),
// rounded to the cent half away from zero.
fb::Decimal Reduz(fb::Decimal valor, fb::Decimal percentual) {
    constexpr qint64 kCem = 1000000;  // 100 % in ten-thousandths
    const qint64 p = std::clamp<qint64>(percentual.rescaled(-4).value, 0, kCem);
    // The product is formed in 128 bits because cents times up to 1000000 may not fit in 64. For
    // 100.05 less 10 %, 10005 * 900000 / 1000000 gives 9004 with remainder 500000, exactly half,
    // so the result is 90.05.
    const __int128 n = __int128(Centavos(valor).value) * (kCem - p);
    __int128 q = n / kCem;
    const __int128 r = n % kCem;
    // The division truncates toward zero and the remainder takes the sign of n, so the correction
    // must move away from zero in that same direction.
    if (2 * (r < 0 ? -r : r) >= kCem) q += n < 0 ? -1 : 1;
    return {qint64(q), -2};
}

// The scale comes from the value itself, so amounts in cents and percentages in ten-thousandths
// share one format.
QString Formata(fb::Decimal v) { return text::FormatFloat(S("#,###,###,###,##0.00"), v.value, v.scale); }

// A null column counts as zero in the scale asked for.
fb::Decimal Le(const fb::Query& q, const char* coluna, int escala) {
    const fb::Field f = q.FieldByName(QString::fromLatin1(coluna));
    return f.IsNull() ? fb::Decimal{0, escala} : f.AsDecimal().rescaled(escala);
}

[[noreturn]] void ForaDoLimite(int indice, std::size_t quantidade) {
    throw Rotinasgerais::Erro(S("indice de elemento (") + QString::number(indice) + S(") fora do limite ") +
                              QString::number(quantidade));
}

}  // namespace

// ------------------------------------------------------------------- row

void TItemResAntParc::CarregaDoDataSet(const fb::Query& q) {
    using namespace resumoantparc;
    // Only stored columns are read below. The derived amounts, from AntDevida2 to Arecolher5, are
    // filled in by TListaResAntParc::CalculaSaldos.
    Limpa();
    Ok = true;
    // Inside this method the member Ano hides the column constant of the same name, hence the
    // qualifier here and on the similar lines.
    Ano = q.FieldByName(S(resumoantparc::Ano)).AsInteger();
    // The month is read as text, so "03" and "3 " both give 3; a text that is no number gives 0.
    Mes = q.FieldByName(S(resumoantparc::Mes)).AsString().trimmed().toInt();
    AntDevida = ::Le(q, resumoantparc::AntDevida, -2);
    LimiteMensal = ::Le(q, resumoantparc::LimiteMensal, -2);
    PercentReduc = ::Le(q, TotPercRedu, -4);
    ValorPrinc = ::Le(q, resumoantparc::ValorPrinc, -2);
    VlrDenExp = ::Le(q, resumoantparc::VlrDenExp, -2);
    VlrAiNf = ::Le(q, resumoantparc::VlrAiNf, -2);
    VlrRedOutros = ::Le(q, resumoantparc::VlrRedOutros, -2);
    Juros = ::Le(q, resumoantparc::Juros, -2);
    AcresMoratorios = ::Le(q, Acresc, -2);
    Multa = ::Le(q, resumoantparc::Multa, -2);
    ValorTotalRecolhido = ::Le(q, ValorTotal, -2);
}

// Adds one month to a total. The year is overwritten by that of the month added and Mes is left
// alone, so callers set their own marks for the row.
void TItemResAntParc::Acumula(const TItemResAntParc& s) {
    Ano = s.Ano;
    // Amounts passed through this filter count as 0 when negative, so an overpaid month does not
    // lower the total of the others: Arecolher5 of -50.00 and 80.00 adds up to 80.00.
    const auto positivo = [](fb::Decimal v) { return Positivo(v) ? v : kZero; };
    AntDevida = Soma(AntDevida, s.AntDevida);
    LimiteMensal = Soma(LimiteMensal, s.LimiteMensal);
    AntDevida2 = Soma(AntDevida2, s.AntDevida2);
    PercentReduc = {PercentReduc.rescaled(-4).value + s.PercentReduc.rescaled(-4).value, -4};
    AntRecolher = Soma(AntRecolher, s.AntRecolher);
    ValorPrinc = Soma(ValorPrinc, s.ValorPrinc);
    Arecolher2 = Soma(Arecolher2, s.Arecolher2);
    VlrDenExp = Soma(VlrDenExp, s.VlrDenExp);
    VlrAiNf = Soma(VlrAiNf, s.VlrAiNf);
    Arecolher3 = Soma(Arecolher3, positivo(s.Arecolher3));
    SdoAntNeg = Soma(SdoAntNeg, positivo(s.SdoAntNeg));
    Arecolher4 = Soma(Arecolher4, positivo(s.Arecolher4));
    VlrRedOutros = Soma(VlrRedOutros, s.VlrRedOutros);
    Arecolher5 = Soma(Arecolher5, positivo(s.Arecolher5));
    Juros = Soma(Juros, s.Juros);
    AcresMoratorios = Soma(AcresMoratorios, s.AcresMoratorios);
    Multa = Soma(Multa, s.Multa);
    ValorTotalRecolhido = Soma(ValorTotalRecolhido, s.ValorTotalRecolhido);
}

// This order is shared by the grid, the text and the CSV. It must match TitulosGrade and
// TitulosCsv from their third title on: 18 values after the year and month.
std::vector<fb::Decimal> TItemResAntParc::Valores() const {
    return {AntDevida,  LimiteMensal, AntDevida2, PercentReduc, AntRecolher,  ValorPrinc,
            Arecolher2, VlrDenExp,    VlrAiNf,    Arecolher3,   SdoAntNeg,    Arecolher4,
            VlrRedOutros, Arecolher5, Juros,      AcresMoratorios, Multa,     ValorTotalRecolhido};
}

void TItemResAntParc::ExibeNaGrade(QTableWidget* grade, int numero) const {
    // Row 0 holds the titles, so numero starts at 1 for data. The grid grows when needed, because
    // setItem ignores a row that does not exist; the grid takes ownership of the new items.
    if (grade->rowCount() < numero + 1) grade->setRowCount(numero + 1);
    grade->setItem(numero, 0, new QTableWidgetItem(QString::number(Ano)));
    grade->setItem(numero, 1, new QTableWidgetItem(text::TextoParaJanela(Rotinasgerais::IntComZeros(Mes, 2))));
    int c = 2;
    for (const fb::Decimal& v : Valores())
        grade->setItem(numero, c++, new QTableWidgetItem(text::TextoParaJanela(Formata(v))));
}

void TItemResAntParc::TextoLinha(QStringList& lista) const {
    QString l = Rotinasgerais::IntComZeros(Ano, 4) + S("/") + Rotinasgerais::IntComZeros(Mes, 2) + S("    ");
    for (const fb::Decimal& v : Valores()) l += S("  ") + Formata(v);
    lista << l;
}

// Every field ends in a semicolon, the last one included, as in CabecalhoCsv, so the lines and the
// header have the same number of columns.
QString TItemResAntParc::LinhaCsv() const {
    QString l = QString::number(Ano) + S(";") + Rotinasgerais::IntComZeros(Mes, 2) + S(";");
    for (const fb::Decimal& v : Valores()) l += Formata(v) + S(";");
    return l + S("\r\n");
}

// ------------------------------------------------------------------ list

const QStringList& TListaResAntParc::TitulosGrade() {
    static const QStringList t = {
        S("ANO"),         S("MES"),          S("ANT_DEVIDA"),     S("LIMITE_MENSAL"), S("ANT_DEVIDA 2"),
        S("PercentReduc"), S("ANT_RECOLHER"), S("VALOR_PRINC"),   S("Arecolher 2"),   S("VLR_DEN_EXP"),
        S("VLR_AI_NF"),   S("Arecolher 3"),  S("SdoAntNeg"),      S("Arecolher 4"),   S("Outros Abatim."),
        S("Arecolher 5"), S("JUROS"),        S("ACRESCIMOS"),     S("MULTA"),         S("TOTAL RECOLHIDO")};
    return t;
}

const QStringList& TListaResAntParc::TitulosCsv() {
    static const QStringList t = {
        S("ANO"),         S("MES"),        S("ANT DEVIDA"),  S("LIMITE MENSAL"), S("ANT DEVIDA 2"),
        S("PERCENTREDUC"), S("A RECOLHER"), S("PG PRINC"),    S("A RECOLHER2"),   S("VLR DEN EXP"),
        S("VLR AI NF"),   S("A RECOLHER3"), S("SDO ANT NEG"), S("A RECOLHER4"),   S("PERCENTREDUC 2"),
        S("A RECOLHER5"), S("PG JUROS"),   S("PG ACRESC"),   S("PG MULTA"),      S("PG TOTAL")};
    return t;
}

// Keep this in step with the columns that TItemResAntParc::CarregaDoDataSet reads: it lets a
// missing column be reported before any row is read.
QStringList TListaResAntParc::ColunasLidas() {
    using namespace resumoantparc;
    return {resumoantparc::Ano, resumoantparc::Mes, AntDevida, LimiteMensal, TotPercRedu, ValorPrinc, VlrDenExp,
            VlrAiNf, VlrRedOutros, Juros, Acresc, Multa, ValorTotal};
}

// Clears the option flags and the opening balance along with the rows, so they have to be set
// again afterwards. CarregaDoDataSet does not call this and keeps them.
void TListaResAntParc::Limpa() {
    ListaTotaisAno.clear();
    ListaExibicao.clear();
    Itens.clear();
    Carregado = 0;
    TituloCompensa = 0;
    SaldoInicial = kZero;
    ZeraSaldosNegativos = ZeraArecolherNegativo = CompensaPagtos = CompensaAiNfDe = CompensaSdoNegativo = 0;
}

int TListaResAntParc::CarregaDoDataSet(fb::Query& q) {
    QStringList faltam;
    // All the missing columns are gathered first, so that one message names them together.
    for (const QString& c : ColunasLidas()) {
        bool achou = false;
        q.FindField(c, &achou);
        if (!achou) faltam << c;
    }
    if (!faltam.isEmpty())
        throw Rotinasgerais::Erro(S("o resumo da antecipação parcial não tem a(s) coluna(s) ") +
                                  faltam.join(S(", ")) + S(": a lista não foi carregada"));
    // Rows go into a local vector and replace Itens only when all were read. A failure on the way
    // leaves the previous list as it was.
    std::vector<TItemResAntParc> itens;
    for (q.First(); !q.Eof(); q.Next()) {
        TItemResAntParc item;
        item.CarregaDoDataSet(q);
        itens.push_back(item);
    }
    Itens = std::move(itens);
    // Old subtotals must go, or years of the previous load would remain as rows.
    ListaTotaisAno.clear();
    ListaExibicao.clear();
    for (const TItemResAntParc& i : Itens) AcumulaTotalAnual(i);
    Carregado = 1;
    CalculaSaldos();
    return Carregado;
}

int TListaResAntParc::AtribuiSaldoInicial(fb::Decimal saldo) {
    SaldoInicial = Centavos(saldo);
    CalculaSaldos();
    return Carregado;
}

// Derived amounts are computed from the loaded ones each time, so this can run again after any
// change. With CompensaPagtos and CompensaSdoNegativo set, a month owing 90.00 with 120.00 paid
// ends at -30.00; if the next month owes 50.00 and has no payment, it receives SdoAntNeg -30.00,
// ends at 20.00 and passes nothing on.
void TListaResAntParc::CalculaSaldos() {
    fb::Decimal carregado = Centavos(SaldoInicial);
    for (TItemResAntParc& i : Itens) {
        // Only a negative balance is brought in, so a positive SaldoInicial has no effect on the
        // first month.
        i.SdoAntNeg = (CompensaSdoNegativo && Negativo(carregado)) ? carregado : kZero;
        // The limit caps only when it is above 0.
        i.AntDevida2 = Centavos(i.AntDevida);
        if (Positivo(i.LimiteMensal) && Centavos(i.AntDevida).value > Centavos(i.LimiteMensal).value)
            i.AntDevida2 = Centavos(i.LimiteMensal);
        i.AntRecolher = Reduz(i.AntDevida2, i.PercentReduc);
        // With its option off, a step passes on the amount of the step before, so the later steps
        // need not know which deductions apply.
        i.Arecolher2 = CompensaPagtos ? Menos(i.AntRecolher, i.ValorPrinc) : i.AntRecolher;
        i.Arecolher3 = CompensaAiNfDe ? Menos(Menos(i.Arecolher2, i.VlrDenExp), i.VlrAiNf) : i.Arecolher2;
        i.Arecolher4 = Negativo(i.SdoAntNeg) ? Soma(i.SdoAntNeg, i.Arecolher3) : i.Arecolher3;
        i.Arecolher5 = Menos(i.Arecolher4, i.VlrRedOutros);
        // The carry is taken before this month is zeroed.
        carregado = Positivo(i.Arecolher5) ? kZero : i.Arecolher5;
        // ZeraSaldosNegativos clears both of the last two amounts, ZeraArecolherNegativo only the
        // final one. Neither touches the carry: a month at -30.00 may show 0.00 and still hand
        // -30.00 to the next.
        if (ZeraSaldosNegativos) {
            if (Negativo(i.Arecolher4)) i.Arecolher4 = kZero;
            if (Negativo(i.Arecolher5)) i.Arecolher5 = kZero;
        }
        if (ZeraArecolherNegativo && Negativo(i.Arecolher5)) i.Arecolher5 = kZero;
    }
    // Must come last, because the subtotals add up the amounts just derived.
    RecalculaTotaisAnuais();
}

void TListaResAntParc::RecalculaTotaisAnuais() {
    // Every year of the months has its subtotal, also one met only through
    // Adiciona.
    for (const TItemResAntParc& i : Itens) TotalDoAno(i.Ano);
    for (TItemResAntParc& total : ListaTotaisAno) {
        // The year is held in a local across Limpa, since it decides which months belong to the
        // row. Mes 90 marks a yearly subtotal.
        const int ano = total.Ano;
        total.Limpa();
        total.Ano = ano;
        total.Mes = 90;
        for (const TItemResAntParc& i : Itens)
            if (i.Ano == ano) total.Acumula(i);
    }
}

// Finds or creates the subtotal row of a year. Creating one can move the vector's storage, so the
// reference is good only until the next call; callers copy from it at once.
TItemResAntParc& TListaResAntParc::TotalDoAno(int ano) {
    for (TItemResAntParc& t : ListaTotaisAno)
        if (t.Ano == ano) return t;
    TItemResAntParc t;
    t.Ano = ano;
    t.Mes = 90;
    ListaTotaisAno.push_back(t);
    return ListaTotaisAno.back();
}

// A subtotal is placed where the year changes, so the months of a year must stand together. For
// 2014/11, 2014/12 and 2015/01 the list has six rows: two months, the 2014 subtotal, one month,
// the 2015 subtotal and the grand total.
void TListaResAntParc::MontaListaComTotais() {
    ListaExibicao.clear();
    TItemResAntParc geral;
    for (std::size_t k = 0; k < Itens.size(); ++k) {
        if (k > 0 && Itens[k].Ano != Itens[k - 1].Ano) ListaExibicao.push_back(TotalDoAno(Itens[k - 1].Ano));
        ListaExibicao.push_back(Itens[k]);
        geral.Acumula(Itens[k]);
    }
    // No change of year follows the last month, so its subtotal is added here. An empty list gets
    // a subtotal for year 0.
    ListaExibicao.push_back(TotalDoAno(Itens.empty() ? 0 : Itens.back().Ano));
    // Set after the loop, because Acumula overwrites the year with that of each month. 9999 and 99
    // mark the grand total.
    geral.Ano = 9999;
    geral.Mes = 99;
    ListaExibicao.push_back(geral);
}

const TItemResAntParc& TListaResAntParc::Item(int indice) const {
    // The sign is tested before the cast, as a negative index would become a huge unsigned one.
    if (indice < 0 || std::size_t(indice) >= Itens.size()) ForaDoLimite(indice, Itens.size());
    return Itens[std::size_t(indice)];
}

const TItemResAntParc& TListaResAntParc::ItemListaTotais(int indice) const {
    if (indice < 0 || std::size_t(indice) >= ListaExibicao.size()) ForaDoLimite(indice, ListaExibicao.size());
    return ListaExibicao[std::size_t(indice)];
}

// Raises the out-of-range error of Item when no month is loaded.
QString TListaResAntParc::AnoInicial() const { return QString::number(Item(0).Ano); }

void TListaResAntParc::PreparaGrade(QTableWidget* grade) const {
    grade->clear();
    grade->setColumnCount(20);
    grade->setRowCount(1);
    for (int c = 0; c < 18; ++c) grade->setColumnWidth(c, c < 2 ? 30 : (c == 2 ? 80 : 90));
    for (int c = 0; c < 20; ++c)
        grade->setItem(0, c, new QTableWidgetItem(text::TextoParaJanela(TitulosGrade().at(c))));
}

// The const counterpart of TotalDoAno: it returns a copy and, for a year without a row, an empty
// subtotal that is not stored.
TItemResAntParc TListaResAntParc::SubtotalDe(int ano) const {
    for (const TItemResAntParc& t : ListaTotaisAno)
        if (t.Ano == ano) return t;
    TItemResAntParc t;
    t.Ano = ano;
    t.Mes = 90;
    return t;
}

// Works from Itens and the yearly subtotals, so MontaListaComTotais need not have run. There is no
// grand total here.
void TListaResAntParc::ExibeNaGrade(QTableWidget* grade) const {
    PreparaGrade(grade);
    int linha = 1;
    for (std::size_t k = 0; k < Itens.size(); ++k) {
        if (k > 0 && Itens[k].Ano != Itens[k - 1].Ano) SubtotalDe(Itens[k - 1].Ano).ExibeNaGrade(grade, linha++);
        Itens[k].ExibeNaGrade(grade, linha++);
    }
    SubtotalDe(Itens.empty() ? 0 : Itens.back().Ano).ExibeNaGrade(grade, linha++);
    // linha is the next free row, which equals the number of rows filled, titles included.
    grade->setRowCount(linha);
}

// Shows what MontaListaComTotais last built; before that only the title row appears.
void TListaResAntParc::ExibeListaTotaisNaGrade(QTableWidget* grade) const {
    PreparaGrade(grade);
    int linha = 1;
    for (const TItemResAntParc& i : ListaExibicao) i.ExibeNaGrade(grade, linha++);
    grade->setRowCount(linha);
}

void TListaResAntParc::ListaEmTexto(QStringList& lista) const {
    for (const TItemResAntParc& i : Itens) i.TextoLinha(lista);
}

QString TListaResAntParc::CabecalhoCsv() const { return TitulosCsv().join(S(";")) + S(";\r\n"); }

// Writes the header and the months, without subtotals. The count is compared with the encoded
// bytes, not with the length of the text.
bool TListaResAntParc::GravaCsv(QIODevice& arquivo) const {
    QString texto = CabecalhoCsv();
    for (const TItemResAntParc& i : Itens) texto += i.LinhaCsv();
    // True only when the device took the whole text.
    const QByteArray bytes = text::Cp1252::encode(texto);
    return arquivo.write(bytes) == bytes.size();
}

void TListaResAntParc::MostraTotaisAnuais(const std::vector<TItemResAntParc>& totais) const {
    QString texto;
    for (const TItemResAntParc& t : totais) {
        // The integer division drops the cents: 123456 cents appears as 1234.
        texto += QString::number(t.Ano) + S(" - ") + QString::number(t.Mes) + S(" - ") +
                 QString::number(Centavos(t.AntDevida).value / 100) + S("\t");
        ui::dialogs().Message(texto);
    }
}
