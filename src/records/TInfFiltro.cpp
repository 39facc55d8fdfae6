/*
 * Turns conditions typed under grid columns into SQL text, and checks filter columns and sort
 * orders against the columns of a query. The column and expression lists are set first, because
 * adding an item looks its SQL column up in them; TextoFiltro then renders the items in order and
 * appends the free conditions. A malformed item, position, column or order raises
 * std::runtime_error instead of being skipped. VerificaColunas is a separate step that TextoFiltro
 * does not run.
 */
#include "records/TInfFiltro.h"

#include "common/Rotinasgerais.h"

#include <QRegularExpression>

#include <stdexcept>

const QString TInfItemFiltro::ConjuntoCaracteres = QStringLiteral("WIN1252");
const QString TInfItemFiltro::Colacao = QStringLiteral("WIN_PTBR");

namespace {

// Being noreturn, it can close a switch branch or a whole function that must return a value, as in
// TInfItemFiltro::TextoFiltro.
[[noreturn]] void falha(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

const QString prefixoItem = QStringLiteral("ERRO ROTINA TInfItemFiltro::TextoFiltro:\n");

// A column name, optionally after an alias: NCM, A.NCM, "Nome", A."Nome".
bool ehColuna(const QString& campo) {
    static const QRegularExpression re(
        QStringLiteral(R"(^(?:[A-Za-z_][A-Za-z0-9_$]*\.)?(?:[A-Za-z_][A-Za-z0-9_$]*|"[^"]+")$)"));
    return re.match(campo.trimmed()).hasMatch();
}

// Strips the alias, then the quotes: A.NCM gives NCM and A."Nome" gives Nome. A text that starts
// with a quote has no alias, so a dot inside it belongs to the name and is kept.
QString nomeDaColuna(const QString& campo) {
    QString c = campo.trimmed();
    const int ponto = c.startsWith(QLatin1Char('"')) ? -1 : c.indexOf(QLatin1Char('.'));
    if (ponto >= 0) c = c.mid(ponto + 1);
    if (c.size() >= 2 && c.startsWith(QLatin1Char('"')) && c.endsWith(QLatin1Char('"'))) return c.mid(1, c.size() - 2);
    return c;
}

bool numeroDecimal(const QString& v) {
    static const QRegularExpression re(QStringLiteral(R"(^-?[0-9]+(\.[0-9]+)?$)"));
    return re.match(v).hasMatch();
}

QString entreApostrofos(const QString& v) {
    return QLatin1Char('\'') + QString(v).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

}  // namespace

// A cleared item differs from a new one: Ativo becomes false here, while the class default is
// true. Tipo 0 alone is enough to make Valido fail.
void TInfItemFiltro::Limpa() {
    Ativo = false;
    NomeColuna.clear();
    Campo.clear();
    Operador.clear();
    Valor.clear();
    Tipo = 0;
    ModoBusca = 0;
    LigaComE = 0;
}

bool TInfItemFiltro::Valido() const {
    return !Campo.isEmpty() && !Operador.isEmpty() && !Valor.isEmpty() && Tipo != 0;
}

QString TInfItemFiltro::TextoFiltro() const {
    if (!Valido()) falha(prefixoItem + QStringLiteral("classe não está preparada"));
    // Campo goes into the SQL as it stands, without quoting, so its form has to be checked before
    // any of the branches below uses it.
    if (!ehColuna(Campo)) falha(prefixoItem + QStringLiteral("campo (") + Campo + QStringLiteral(") não esperado"));
    const QString op = Operador.toUpper();
    // The null tests take no operand, so they return before Tipo is looked at and Valor is left
    // out of the text.
    if (op == QStringLiteral("IS NULL") || op == QStringLiteral("IS NOT NULL")) return Campo + QLatin1Char(' ') + Operador;

    static const QStringList comparacoes = {"=", ">=", "<", "<=", "<>"};
    if (comparacoes.contains(Operador)) {
        switch (Tipo) {
            // Both sides are put in upper case, so the comparison ignores case: NOME, = and d'agua
            // give UPPER( NOME) = 'D''AGUA'.
            case 1:
                return QStringLiteral("UPPER( ") + Campo + QStringLiteral(") ") + Operador + QLatin1Char(' ') +
                       entreApostrofos(Valor.toUpper());
            case 2:
                // The number is written without apostrophes, so its form is checked first: -12.5
                // passes, while 12,5 or 1e3 raises.
                if (!numeroDecimal(Valor)) falha(prefixoItem + QStringLiteral("classe não está preparada"));
                return QStringLiteral("UPPER( ") + Campo + QStringLiteral(") ") + Operador + QLatin1Char(' ') + Valor;
            case 3:
                // A date compares as a date: the column against a date literal.
                return Campo + QLatin1Char(' ') + Operador + QLatin1Char(' ') + Rotinasgerais::TrataDataFirebird(Valor);
            default:
                falha(prefixoItem + QStringLiteral("(=) campo tipo (") + QString::number(Tipo) +
                      QStringLiteral(") não esperado"));
        }
    }
    if (op == QStringLiteral("LIKE")) {
        // Match mode 1 takes the beginning of the field; any other, any part.
        const QString padrao = entreApostrofos((ModoBusca == 1 ? QString() : QStringLiteral("%")) + Valor.toUpper() +
                                               QLatin1Char('%'));
        switch (Tipo) {
            case 1:
                // The cast fixes the character set and collation of the column text for the match.
                // With value abc the pattern is 'ABC%' in match mode 1 and '%ABC%' in the others.
                return QStringLiteral("CAST( UPPER( ") + Campo + QStringLiteral(" ) AS VARCHAR( 10000 ) CHARACTER SET ") +
                       ConjuntoCaracteres + QStringLiteral(" ) COLLATE ") + Colacao + QStringLiteral(" LIKE ") + padrao +
                       QLatin1Char(' ');
            case 2:
            case 3:
                return QStringLiteral("UPPER( ") + Campo + QStringLiteral(" ) LIKE ") + padrao + QLatin1Char(' ');
            default:
                falha(prefixoItem + QStringLiteral("(LIKE) campo tipo (") + QString::number(Tipo) +
                      QStringLiteral(") não esperado"));
        }
    }
    falha(prefixoItem + QStringLiteral("operador (") + Operador + QStringLiteral(") não esperado"));
}

// The column and expression lists go too, not just the conditions. After Limpa, Reinicia or
// FiltroUnico they must be set again before AdicionaFiltro, or new items get an empty Campo and
// TextoFiltro raises.
void TInfFiltro::Limpa() {
    Ativo = false;
    Itens.clear();
    Condicoes.clear();
    Colunas.clear();
    Expressoes.clear();
}

void TInfFiltro::Reinicia() {
    Limpa();
    Ativo = true;
}

// The two lists are paired by position, and the name must match in case as well. With Colunas NCM,
// VALOR and Expressoes holding just A.NCM, asking for VALOR gives an empty text.
QString TInfFiltro::ExpressaoDaColuna(const QString& coluna) const {
    const int i = Colunas.indexOf(coluna);
    return i >= 0 && i < Expressoes.size() ? Expressoes.at(i) : QString();
}

// Replaces whatever the filter held with one text condition. The campo is used directly, without
// the column map, and an empty operator means equality.
void TInfFiltro::FiltroUnico(const QString& campo, const QString& operador, const QString& valor) {
    Limpa();
    TInfItemFiltro it;
    it.Ativo = true;
    it.Campo = campo;
    it.Operador = operador.isEmpty() ? QStringLiteral("=") : operador;
    it.Valor = valor;
    it.Tipo = 1;
    Itens.push_back(it);
}

// Returns the position of an equal item when there is one, otherwise that of the item appended, so
// the result can be passed to ExcluiFiltro.
int TInfFiltro::AdicionaFiltro(const TInfItemFiltro& item) {
    if (TemFiltro()) {
        const int pos = ProcuraFiltro(item);
        if (pos >= 0) return pos;
    }
    TInfItemFiltro novo;
    novo.NomeColuna = item.NomeColuna;
    // The SQL column comes from the map through NomeColuna; the Campo of the item passed in is not
    // copied.
    novo.Campo = ExpressaoDaColuna(item.NomeColuna);
    novo.Operador = item.Operador;
    novo.Valor = item.Valor;
    novo.Tipo = item.Tipo;
    novo.LigaComE = item.LigaComE;
    novo.ModoBusca = 0;
    novo.Ativo = true;
    Itens.push_back(novo);
    return int(Itens.size()) - 1;
}

// The loop runs to the end, so among equal items the last position is returned. Ativo and
// ModoBusca do not take part in the comparison.
int TInfFiltro::ProcuraFiltro(const TInfItemFiltro& item) const {
    if (!TemFiltro()) return -1;
    int achado = -1;
    for (int i = 0; i < int(Itens.size()); ++i) {
        const TInfItemFiltro& x = Itens[size_t(i)];
        if (x.NomeColuna == item.NomeColuna && x.Campo == item.Campo && x.Operador == item.Operador &&
            x.Valor == item.Valor && x.Tipo == item.Tipo && x.LigaComE == item.LigaComE)
            achado = i;
    }
    return achado;
}

// Removal moves later items down by one, so positions obtained earlier for them no longer hold.
void TInfFiltro::ExcluiFiltro(int posicao) {
    if (posicao < 0 || posicao >= int(Itens.size()))
        falha(QStringLiteral("ERRO ROTINA TInfFiltro::ExcluiFiltro( int ):\nparametro (") + QString::number(posicao) +
              QStringLiteral(") fora da faixa"));
    Itens.erase(Itens.begin() + posicao);
}

// Renames the first item with that Campo and stops; further items on the same column keep the old
// name.
void TInfFiltro::TrocaNomeCampo(const QString& novo, const QString& antigo) {
    for (TInfItemFiltro& it : Itens)
        if (it.Campo == antigo) {
            it.Campo = novo;
            return;
        }
}

// Each link belongs to the item after it, so the first item's LigaComE has no effect. Two items
// with LigaComE 1 on the second, plus the condition X = 1, give "item1 and item2 and X = 1 ". The
// word "where" is left to the caller, and no conditions give an empty text.
QString TInfFiltro::TextoFiltro() const {
    if (!TemFiltro()) return QString();
    QString r;
    for (size_t i = 0; i < Itens.size(); ++i) {
        if (i > 0) r += Itens[i].LigaComE != 0 ? QStringLiteral(" and ") : QStringLiteral(" or ");
        r += Itens[i].TextoFiltro();
    }
    for (const QString& c : Condicoes) {
        if (!r.isEmpty()) r += QStringLiteral(" and ");
        r += c + QLatin1Char(' ');
    }
    return r;
}

// Covers the items alone; Condicoes are not looked at. The form test matters beside the name test,
// since nomeDaColuna also returns something for a text that is not a column name.
void TInfFiltro::VerificaColunas(const QStringList& colunasDaConsulta) const {
    for (const TInfItemFiltro& it : Itens) {
        const QString nome = nomeDaColuna(it.Campo);
        bool achou = false;
        for (const QString& c : colunasDaConsulta)
            if (c.compare(nome, Qt::CaseInsensitive) == 0) achou = true;
        if (!ehColuna(it.Campo) || !achou)
            falha(QStringLiteral("ERRO ROTINA TInfFiltro::VerificaColunas:\ncoluna (") + it.Campo +
                  QStringLiteral(") não pertence à consulta"));
    }
}

QString OrdenacaoVerificada(const QString& ordem, const QStringList& colunasDaConsulta) {
    if (ordem.trimmed().isEmpty()) return ordem;
    // Group 1 captures the column without its direction, so "A.NCM desc" is looked up as NCM.
    static const QRegularExpression termo(
        QStringLiteral(R"(^\s*((?:[A-Za-z_][A-Za-z0-9_$]*\.)?(?:[A-Za-z_][A-Za-z0-9_$]*|"[^"]+"))(\s+(ASC|DESC))?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    // Every term has to pass. An empty one, as in "NCM,,UF", matches nothing and raises, and so
    // does a quoted name containing a comma, because the split takes no notice of quotes.
    for (const QString& parte : ordem.split(QLatin1Char(','))) {
        const QRegularExpressionMatch m = termo.match(parte);
        bool achou = false;
        if (m.hasMatch()) {
            const QString nome = nomeDaColuna(m.captured(1));
            for (const QString& c : colunasDaConsulta)
                if (c.compare(nome, Qt::CaseInsensitive) == 0) achou = true;
        }
        if (!achou)
            falha(QStringLiteral("ERRO ROTINA OrdenacaoVerificada:\nordenação (") + ordem +
                  QStringLiteral(") não esperada"));
    }
    return ordem;
}
