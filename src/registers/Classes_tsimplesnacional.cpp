// The built-in Annex I tables of the Simples Nacional. Every band is made
// from its period's width and its row of the shared rate list; every sum,
// product and comparison is done on exact decimals, so a band's limits, the
// rates shown and the taxes computed are the decimals the tables hold.

#include "registers/Classes_tsimplesnacional.h"

#include "common/Rotinasgerais.h"
#include "reports/RelatoriosComum.h"
#include "seed/AliquotasSimplesNacional.h"
#include "text/BrFormat.h"
#include "text/TextoNaJanela.h"

#include <QTableWidget>
#include <QTableWidgetItem>

#include <algorithm>
#include <limits>

TTabelasSimplesNac TabelasSimplesNac;

namespace {

// Limits and tax values are held in cents, rates in ten-thousandths.
constexpr int kEscalaValor = -2;
constexpr int kEscalaAliquota = -4;

__int128 Potencia10(int n) {
    __int128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// The value scaled to 10^escala, escala at most the value's own scale (no
// digit is dropped).
__int128 NaEscala(fb::Decimal d, int escala) { return __int128(d.value) * Potencia10(d.scale - escala); }

// Negative, zero or positive as a is below, equal to or above b.
int Compara(fb::Decimal a, fb::Decimal b) {
    const int escala = std::min(a.scale, b.scale);
    const __int128 x = NaEscala(a, escala), y = NaEscala(b, escala);
    return x < y ? -1 : (x > y ? 1 : 0);
}

fb::Decimal Soma(fb::Decimal a, fb::Decimal b) {
    const int escala = std::min(a.scale, b.scale);
    return fb::Decimal{int64_t(NaEscala(a, escala) + NaEscala(b, escala)), escala};
}

// a x b rounded half away from zero to cents.
fb::Decimal ProdutoEmCentavos(fb::Decimal a, fb::Decimal b) {
    __int128 produto = __int128(a.value) * b.value;
    const int escala = a.scale + b.scale;
    if (escala >= kEscalaValor) return fb::Decimal{int64_t(produto * Potencia10(escala - kEscalaValor)), kEscalaValor};
    const __int128 divisor = Potencia10(kEscalaValor - escala);
    const bool negativo = produto < 0;
    if (negativo) produto = -produto;
    __int128 q = produto / divisor;
    if ((produto % divisor) * 2 >= divisor) ++q;
    const __int128 limite = __int128(std::numeric_limits<int64_t>::max());
    if (q > limite) throw Rotinasgerais::Erro(QStringLiteral("valor fora do limite no cálculo do Simples Nacional"));
    return fb::Decimal{int64_t(negativo ? -q : q), kEscalaValor};
}

// The rate (a fraction) times 100 with four decimals, cut after the fourth,
// and "%": 0.0754 gives "7,5400%".
QString Percentual(fb::Decimal aliquota) {
    // x 100 is two places less of scale.
    __int128 v = aliquota.value;
    int escala = aliquota.scale + 2;
    if (escala > 0) {
        v *= Potencia10(escala);
        escala = 0;
    }
    if (escala < -4) {
        const __int128 d = Potencia10(-4 - escala);
        v = v >= 0 ? v / d : -((-v + d - 1) / d);
        escala = -4;
    }
    return text::FormatFloat(QStringLiteral("0.0000"), int64_t(v), escala) + QLatin1Char('%');
}

void Celula(QTableWidget* grade, int linha, int coluna, const QString& texto) {
    if (QTableWidgetItem* item = grade->item(linha, coluna))
        item->setText(text::TextoParaJanela(texto));
    else
        grade->setItem(linha, coluna, new QTableWidgetItem(text::TextoParaJanela(texto)));
}

// Appends the 20 bands of one period: band k from width x (k - 1) + 0.01
// (0 for the first) to width x k, with the rates of position k.
void MontaTabela(TTabelaSN& tabela, long long larguraCentavos) {
    for (int k = 1; k <= 20; ++k) {
        const int* a = snaliquotas::kAliquotas[k - 1];
        TItemAnexo1 f;
        f.Limite1 = fb::Decimal{k == 1 ? 0 : int64_t(larguraCentavos * (k - 1) + 1), kEscalaValor};
        f.Limite2 = fb::Decimal{int64_t(larguraCentavos * k), kEscalaValor};
        f.Aliquota = fb::Decimal{a[0], kEscalaAliquota};
        f.ALIQ_IRPJ = fb::Decimal{a[1], kEscalaAliquota};
        f.ALIQ_CSLL = fb::Decimal{a[2], kEscalaAliquota};
        f.ALIQ_COFINS = fb::Decimal{a[3], kEscalaAliquota};
        f.ALIQ_PISPASEP = fb::Decimal{a[4], kEscalaAliquota};
        f.ALIQ_CPP = fb::Decimal{a[5], kEscalaAliquota};
        f.ALIQ_ICMS = fb::Decimal{a[6], kEscalaAliquota};
        tabela.Adiciona(f);
    }
}

}  // namespace

// ================================================================ TItemAnexo1

void TItemAnexo1::Limpa() { *this = TItemAnexo1(); }

fb::Decimal TItemAnexo1::CalculaValores(fb::Decimal faturamentoMes) {
    VLR_IRPJ = ProdutoEmCentavos(faturamentoMes, ALIQ_IRPJ);
    VLR_CSLL = ProdutoEmCentavos(faturamentoMes, ALIQ_CSLL);
    VLR_COFINS = ProdutoEmCentavos(faturamentoMes, ALIQ_COFINS);
    VLR_PISPASEP = ProdutoEmCentavos(faturamentoMes, ALIQ_PISPASEP);
    VLR_CPP = ProdutoEmCentavos(faturamentoMes, ALIQ_CPP);
    VLR_ICMS = ProdutoEmCentavos(faturamentoMes, ALIQ_ICMS);
    fb::Decimal soma{0, kEscalaValor};
    for (const fb::Decimal& v : {VLR_IRPJ, VLR_CSLL, VLR_COFINS, VLR_PISPASEP, VLR_CPP, VLR_ICMS})
        soma = Soma(soma, v);
    return soma;
}

void TItemAnexo1::ExibeNaGrade(QTableWidget* grade) const {
    grade->setColumnCount(2);
    grade->setRowCount(16);
    grade->setColumnWidth(0, 200);
    grade->setColumnWidth(1, 400);
    const auto valor = [](fb::Decimal v) { return relatorios::FormataValorExato(v); };
    const std::pair<const char*, QString> linhas[16] = {
        {"DESCRIÇÃO", QStringLiteral("VALOR")},
        {"Limite1", valor(Limite1)},
        {"Limite2", valor(Limite2)},
        {"Aliquota", Percentual(Aliquota)},
        {"ALIQ_IRPJ", Percentual(ALIQ_IRPJ)},
        {"ALIQ_CSLL", Percentual(ALIQ_CSLL)},
        {"ALIQ_COFINS", Percentual(ALIQ_COFINS)},
        {"ALIQ_PISPASEP", Percentual(ALIQ_PISPASEP)},
        {"ALIQ_CPP", Percentual(ALIQ_CPP)},
        {"ALIQ_ICMS", Percentual(ALIQ_ICMS)},
        {"VLR_IRPJ", valor(VLR_IRPJ)},
        {"VLR_CSLL", valor(VLR_CSLL)},
        {"VLR_COFINS", valor(VLR_COFINS)},
        {"VLR_PISPASEP", valor(VLR_PISPASEP)},
        {"VLR_CPP", valor(VLR_CPP)},
        {"VLR_ICMS", valor(VLR_ICMS)},
    };
    for (int l = 0; l < 16; ++l) {
        Celula(grade, l, 0, QString::fromUtf8(linhas[l].first));
        Celula(grade, l, 1, linhas[l].second);
    }
}

// ================================================================== TTabelaSN

void TTabelaSN::Limpa() {
    DataInicio.clear();
    DataFim.clear();
    faixas_.clear();
}

void TTabelaSN::Adiciona(const TItemAnexo1& faixa) { faixas_.push_back(faixa); }

bool TTabelaSN::IndiceValido(int n) const {
    if (n >= 0 && n < Quantidade()) return true;
    throw Rotinasgerais::Erro(QStringLiteral("indice de elemento (") + QString::number(n) +
                              QStringLiteral(") fora do limite ") + QString::number(Quantidade()));
}

TItemAnexo1& TTabelaSN::Item(int n) {
    IndiceValido(n);
    return faixas_[size_t(n)];
}

const TItemAnexo1& TTabelaSN::Item(int n) const {
    IndiceValido(n);
    return faixas_[size_t(n)];
}

// ========================================================= TTabelasSimplesNac

TTabelasSimplesNac::TTabelasSimplesNac() {
    Limpa();
    Tabela2014.DataFim = QStringLiteral("31/12/2011");
    MontaTabela(Tabela2014, snaliquotas::kLarguraFaixaPeriodo1);
    Tabela2015.DataInicio = QStringLiteral("01/01/2012");
    MontaTabela(Tabela2015, snaliquotas::kLarguraFaixaPeriodo2);
}

void TTabelasSimplesNac::Limpa() {
    Tabela2014.Limpa();
    Tabela2015.Limpa();
}

TItemAnexo1* TTabelasSimplesNac::ObtemFaixa(const QString& data, fb::Decimal faturamento12Meses) {
    const QDate dia = text::StrToDate(data);
    TTabelaSN& tabela = dia < QDate(2012, 1, 1) ? Tabela2014 : Tabela2015;
    if (Compara(faturamento12Meses, fb::Decimal{0, 0}) < 0) return nullptr;
    for (int i = 0; i < tabela.Quantidade(); ++i) {
        TItemAnexo1& faixa = tabela.Item(i);
        if (Compara(faixa.Limite2, faturamento12Meses) >= 0) return &faixa;
    }
    return nullptr;
}
