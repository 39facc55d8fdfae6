/*
 * Loads products and their taxations from queries, describes them as text, and checks whether the
 * totals of a note agree. A product's columns and its taxation list are filled by separate calls,
 * and Descreve then prints both. The note totals are compared in whole cents, and the same
 * comparison decides both the yes-or-no answer and the wording of the message.
 */
#include "records/TInfProduto.h"

#include "common/Rotinasgerais.h"

#include <cmath>

const records::Colunas<TInfProdTrib>& TInfProdTrib::Colunas() {
    using T = TInfProdTrib;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},
        {"CODPRODSERV", &T::CODPRODSERV},
        {"DATA_INI_VIG", &T::DATA_INI_VIG},
        {"DATA_FIM_VIG", &T::DATA_FIM_VIG},
        {"RED_BC", &T::RED_BC},
        {"ALIQUOTA", &T::ALIQUOTA},
        {"COD_MVA", &T::COD_MVA},
        {"COD_CATEGORIA", &T::COD_CATEGORIA},
        {"NCM", &T::NCM},
        {"COD_SUBGRUPO", &T::COD_SUBGRUPO},
    };
    return c;
}

bool TInfProdTrib::CarregaDados(const fb::Query& q) {
    Limpa();
    records::CarregaColunas(*this, q, Colunas());
    ok = true;
    return true;
}

const records::Colunas<TInfCadProd>& TInfCadProd::Colunas() {
    using T = TInfCadProd;
    // Tributacoes has no entry here. That is what keeps the list out of Copia and Limpa, which
    // work through this table.
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO, records::Padrao, "CODIGO = "},
        {"DESCRICAO", &T::DESCRICAO, records::Padrao, "DESCRICAO = "},
        {"UNIDADE", &T::UNIDADE, records::Padrao, "UNIDADE = "},
        {"COD_CATEGORIA", &T::COD_CATEGORIA, records::Padrao, "COD_CATEGORIA = "},
        {"RED_BC", &T::RED_BC, records::Padrao, "RED_BC = "},
        {"COD_MVA", &T::COD_MVA, records::Padrao, "COD_MVA = "},
        {"ALIQUOTA", &T::ALIQUOTA, records::Padrao, "ALIQUOTA = "},
        {"NCM", &T::NCM, records::Padrao, "NCM = "},
        {"COD_SUBGRUPO", &T::COD_SUBGRUPO, records::Padrao, "COD_SUBGRUPO = "},
        {"ESTOQUE", &T::ESTOQUE, records::Padrao, "ESTOQUE = "},
        {"TX_CONV_UNID", &T::TX_CONV_UNID, records::Padrao, "TX_CONV_UNID = "},
        {"CONTROLE", &T::CONTROLE, records::Padrao, "CONTROLE = "},
    };
    return c;
}

// The loaded flag is no column, so it has to be copied separately.
TInfCadProd& TInfCadProd::Copia(const TInfCadProd& o) {
    ok = o.ok;
    records::CopiaColunas(*this, o, Colunas());
    return *this;
}

// Copying from a blank record resets the flag and the columns to their defaults in one step, so
// new columns need no extra code here.
void TInfCadProd::Limpa() { Copia(TInfCadProd()); }

// A query without rows leaves the list empty and returns 0. The query itself is moved: it stands
// at its end afterwards, and the caller must reposition it before reading it again.
int TInfCadProd::CarregaTributacoes(fb::Query& q) {
    Tributacoes.clear();
    // The caller's query over one product's taxation rows, a handful; read
    // where it stands.
    q.First();
    while (!q.Eof()) {
        TInfProdTrib t;
        t.CarregaDados(q);
        Tributacoes.append(t);
        q.Next();
    }
    return int(Tributacoes.size());
}

bool TInfCadProd::Descreve(QStringList& linhas) const {
    linhas.clear();
    linhas << QStringLiteral("DADOS DE OBJETO DA CLASSE TInfCadProd") << QString();
    records::DescreveColunas(*this, linhas, Colunas());
    linhas << QString() << QStringLiteral("tributações do produto");
    for (const TInfProdTrib& t : Tributacoes) {
        linhas << QStringLiteral("    CÓDIGO: ") + records::Str(t.CODIGO) + QStringLiteral("  /  vigencia de ") +
                      t.DATA_INI_VIG + QStringLiteral("  a  ") +
                      (t.DATA_FIM_VIG.isEmpty() ? QStringLiteral(" aberto") : t.DATA_FIM_VIG);
    }
    // The heading is added unconditionally, so this is true even for a blank product without
    // taxations.
    return !linhas.isEmpty();
}

void TInfCadProd::MostraDados() const {
    QStringList l;
    Descreve(l);
    records::MostraTexto(records::TextoDasLinhas(l));
}

namespace {

// An amount in whole cents, rounded half away from zero: the comparison the
// message text makes visible (0.1 + 0.2 and 0.3 are both 0,30).
qint64 Centavos(double valor) { return std::llround(valor * 100.0); }

}  // namespace

// The two payments are added before rounding, so fractions of a cent are not rounded twice. With a
// note and products total of 100.00, payments of 60.00 and 39.99 come to 9999 cents against 10000,
// and the result is true.
bool TInfTotNota::TotaisDivergem() const {
    if (Centavos(TotalNota) != Centavos(TotalProdutos)) return true;
    return Centavos(TotalAVista + TotalAPrazo) != Centavos(TotalNota);
}

// Repeats the two tests of TotaisDivergem so that the text is empty exactly when that method
// returns false. A change to one comparison must be made in both methods.
QString TInfTotNota::TextoDivergencia() const {
    using Rotinasgerais::FormataValor;
    QString primeira, segunda;
    if (Centavos(TotalNota) != Centavos(TotalProdutos))
        primeira = QStringLiteral("TOTAL DA NOTA (R$") + FormataValor(TotalNota) +
                   QStringLiteral(") diverge do TOTAL DOS PRODUTOS (R$") + FormataValor(TotalProdutos) +
                   QStringLiteral(")");
    const double pagos = TotalAVista + TotalAPrazo;
    if (Centavos(pagos) != Centavos(TotalNota))
        segunda = QStringLiteral("TOTAL DA NOTA (R$") + FormataValor(TotalNota) + QStringLiteral(") diverge do TOTAL (R$") +
                  FormataValor(pagos) + QStringLiteral(") A VISTA (R$") + FormataValor(TotalAVista) +
                  QStringLiteral(") e A PRAZO (R$") + FormataValor(TotalAPrazo) + QStringLiteral(")");
    // The line feed is added only when both sentences exist, so a single disagreement carries no
    // blank line.
    if (segunda.isEmpty()) return primeira;
    if (primeira.isEmpty()) return segunda;
    return primeira + QLatin1Char('\n') + segunda;
}

// Makes no check of its own: totals that agree pass an empty text on to MostraTexto.
void TInfTotNota::MostraDivergencia() const { records::MostraTexto(TextoDivergencia()); }
