/*
 * Turns values that windows and callers supply into pieces of SQL text, and raises ErroConsulta
 * for a value of the wrong form while the text is still being built. Column lists, order lists and
 * IN conditions come back as strings or as lines appended to the caller's list. Values either
 * enter the text as checked integer literals or are collected by Parametros, which hands back the
 * marker to write and binds the values once the query exists. The remaining routines check
 * required inputs, compose error prefixes and tidy text for "|"-separated lines.
 */
#include "common/RotinasConsulta.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "fb/Catalog.h"

#include <QRegularExpression>

#include <algorithm>

namespace consulta {

QString PastaDe(Pasta pasta) {
    switch (pasta) {
        case Pasta::Tmp:
            return Rotinasgerais::PastaTmp();
        case Pasta::ExportaTxt:
            return Rotinasgerais::PastaExportaTxt();
        case Pasta::TextosSql:
            break;
    }
    return Rotinasgerais::PastaTextosSql();
}

QStringList Colunas(const char* alias, std::initializer_list<const char*> colunas) {
    QStringList r;
    for (const char* c : colunas) r << QLatin1String(alias) + QLatin1Char('.') + QLatin1String(c);
    return r;
}

// alias is read through its first character, so no alias is passed as "" and not as a null
// pointer: ("", "CODIGO NOME") gives CODIGO and NOME.
QStringList Colunas(const char* alias, const char* nomes) {
    QStringList r;
    for (const QString& n : QString::fromLatin1(nomes).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        r << (*alias ? QLatin1String(alias) + QLatin1Char('.') + n : n);
    return r;
}

void Selecao(QStringList& linhas, const QStringList& itens) {
    linhas << QStringLiteral("SELECT");
    for (int i = 0; i < itens.size(); ++i)
        linhas << itens.at(i) + (i + 1 < itens.size() ? QStringLiteral(",") : QString());
}

void SelecaoOnde(QStringList& linhas, const QString& colunas, const QString& tabela, const QString& coluna,
                 const QString& codigo) {
    // Converted before anything is appended, so a refused code leaves linhas as it was.
    const QString n = InteiroSql(codigo);
    linhas << QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + tabela;
    linhas << QStringLiteral("WHERE ") + coluna + QStringLiteral(" = ") + n;
}

QString ClausulaOrdem(const QString& ordem, const QStringList& colunas) {
    return QStringLiteral("ORDER BY ") + ListaOrdem(ordem, colunas);
}

QString ListaOrdem(const QString& ordem, const QStringList& colunas) {
    // The groups are alias, name and direction. The anchors make each part between commas one
    // whole term, so an empty order text or a trailing comma yields an empty part and is refused.
    static const QRegularExpression termo(
        QStringLiteral(R"(^\s*(?:([A-Za-z_][A-Za-z0-9_$]*)\.)?([A-Za-z_][A-Za-z0-9_$]*)(?:\s+(ASC|DESC))?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList saida;
    for (const QString& parte : ordem.split(QLatin1Char(','))) {
        const QRegularExpressionMatch m = termo.match(parte);
        if (!m.hasMatch()) throw ErroConsulta(QStringLiteral("ordenação não aceita: ") + ordem);
        QString item;
        if (m.capturedLength(1) > 0) {
            item = m.captured(1) + QLatin1Char('.') + m.captured(2);
        } else {
            item = m.captured(2);
            // Positions count from 1 and the first equal name wins, whatever its case: with
            // colunas CODIGO, NOME the order "nome desc, A.CODIGO" becomes "2 DESC, A.CODIGO".
            for (int i = 0; i < colunas.size(); ++i)
                if (colunas.at(i).compare(item, Qt::CaseInsensitive) == 0) {
                    item = QString::number(i + 1);
                    break;
                }
        }
        if (m.capturedLength(3) > 0) item += QLatin1Char(' ') + m.captured(3).toUpper();
        saida << item;
    }
    return saida.join(QStringLiteral(", "));
}

// The outer parentheses keep the OR between groups together when the caller joins the condition to
// others with AND. An empty list is answered apart because "IN ()" is not valid SQL.
QString CondicaoIn(const QString& coluna, const QStringList& valores) {
    if (valores.isEmpty()) return QStringLiteral("(1 = 0)");
    QStringList grupos;
    for (qsizetype i = 0; i < valores.size(); i += Rotinasfirebird::MaximoChavesPorBloco) {
        QStringList numeros;
        for (qsizetype j = i; j < valores.size() && j < i + Rotinasfirebird::MaximoChavesPorBloco; ++j) numeros << InteiroSql(valores.at(j));
        grupos << coluna + QStringLiteral(" IN (") + numeros.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return QLatin1Char('(') + grupos.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString ListaDeParametros(int n) {
    QStringList marcas;
    // A count of zero or less still writes one marker, which the caller then has to bind.
    for (int i = 0; i < std::max(n, 1); ++i) marcas << QStringLiteral("?");
    return QStringLiteral("IN ( ") + marcas.join(QStringLiteral(", ")) + QStringLiteral(" )");
}

// The digit test guards the CAST, so text such as "12A" never reaches it. Eighteen digits always
// fit a BIGINT, and with no ELSE every other text gives NULL. The expression is written into the
// statement twice.
QString NumeroTextoSeguro(const QString& expressao) {
    return QStringLiteral("CASE WHEN TRIM(%1) SIMILAR TO '[0-9]{1,18}' THEN CAST(TRIM(%1) AS BIGINT) END")
        .arg(expressao);
}

// For the value 123, a row holding '123' is found by the text list. A row holding '00123' fails
// the plain-number pattern, so it goes through the numeric branch, is cast to 123 and matches
// there.
QString CondicaoInTextoNumerico(const QString& coluna, const QStringList& valores) {
    if (valores.isEmpty()) return QStringLiteral("(1 = 0)");
    QStringList textos;
    for (const QString& v : valores) {
        const QString n = InteiroSql(v);
        // A digits-only text never stands for a negative number, so negatives stay out of the text
        // list.
        if (!n.startsWith(QLatin1Char('-'))) textos << QLatin1Char('\'') + n + QLatin1Char('\'');
    }
    QStringList grupos;
    for (qsizetype i = 0; i < textos.size(); i += Rotinasfirebird::MaximoChavesPorBloco)
        grupos << coluna + QStringLiteral(" IN (") +
                      textos.mid(i, Rotinasfirebird::MaximoChavesPorBloco).join(QStringLiteral(", ")) +
                      QLatin1Char(')');
    // Reached when every value was negative; the OR that follows needs a left side.
    if (grupos.isEmpty()) grupos << QStringLiteral("1 = 0");
    return QStringLiteral("(") + grupos.join(QStringLiteral(" OR ")) + QStringLiteral(" OR (") + coluna +
           QStringLiteral(" NOT SIMILAR TO '[1-9][0-9]{0,17}' AND ") +
           CondicaoIn(NumeroTextoSeguro(coluna), valores) + QStringLiteral("))");
}

QString DigitosSql(const QString& valor) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,18}$"));
    const QString t = valor.trimmed();
    if (!digitos.match(t).hasMatch())
        throw ErroConsulta(QStringLiteral("'%1' não é um número inteiro válido").arg(valor));
    // The pass through a number drops leading zeros (" 00042 " gives "42"); 18 digits cannot
    // overflow it.
    return QString::number(t.toLongLong());
}

int AnoDaDataAvisa(const QString& data) {
    try {
        return Rotinasgerais::AnoDaData(data);
    } catch (const std::exception& e) {
        Rotinasgerais::Aviso(TextoDoErro(e));
        return -1;
    }
}

// Names are compared with their case. Recording a name again replaces the value in place, so
// markers already written under it get the new value too.
QString Parametros::Guarda(const QString& nome, fb::Value valor) {
    for (auto& [n, v] : valores_)
        if (n == nome) {
            v = std::move(valor);
            return QLatin1Char(':') + nome;
        }
    valores_.emplace_back(nome, std::move(valor));
    return QLatin1Char(':') + nome;
}

QString Parametros::Inteiro(const QString& nome, const QString& texto) {
    return Guarda(nome, fb::Value(int64_t(InteiroSql(texto).toLongLong())));
}
QString Parametros::Inteiro(const QString& nome, qint64 valor) { return Guarda(nome, fb::Value(int64_t(valor))); }
QString Parametros::Texto(const QString& nome, const QString& valor) { return Guarda(nome, fb::Value(valor)); }
QString Parametros::Data(const QString& nome, const QDate& data) {
    // An invalid date is bound as NULL, and a plain comparison with NULL matches no row.
    return Guarda(nome, data.isValid() ? fb::Value(data) : fb::Value());
}
QString Parametros::Decimal(const QString& nome, fb::Decimal valor) { return Guarda(nome, fb::Value(valor)); }
QString Parametros::Nulo(const QString& nome) { return Guarda(nome, fb::Value()); }

// The function Vinculo() returns holds a pointer to this object, so the object must outlive the
// binding.
void Parametros::Vincula(fb::Query& q) const {
    for (const auto& [nome, valor] : valores_) q.ParamByName(nome).value = valor;
}

// The pattern is tested first, so a malformed name never reaches the catalog. The lookup uses
// upper case, as Firebird stores unquoted names, but the caller's spelling is returned and is
// meant to be written without quotes.
QString TabelaDoBanco(fb::Database& db, const QString& tabela) {
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!nome.match(tabela).hasMatch() ||
        !(fb::catalog::TableExists(db, tabela.toUpper()) || fb::catalog::ViewExists(db, tabela.toUpper())))
        throw ErroConsulta(QStringLiteral("tabela inexistente: ") + tabela);
    return tabela;
}

// Returns the argument itself, untrimmed and by reference: a result taken from a temporary must be
// copied within the same expression.
const QString& Exigido(const QString& valor, const char* oQue) {
    if (valor.trimmed().isEmpty()) throw ErroConsulta(QString::fromUtf8(oQue) + QStringLiteral(" não informado"));
    return valor;
}

QDate DiaInformado(const QString& dia) {
    if (dia.trimmed().isEmpty()) throw ErroConsulta(QStringLiteral("data não informada"));
    // Calendar rules apply as well as the format: "31/02/2024" is refused.
    const QDate d = QDate::fromString(dia.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw ErroConsulta(QStringLiteral("data inválida: ") + dia);
    return d;
}

QString ErroDe(const char* operacao) {
    return QStringLiteral("ERRO Tdmarquivos::") + QLatin1String(operacao) + QLatin1Char('\n');
}

Operacao OperacaoErroRotina(const char* operacao) {
    const QString nome = QLatin1String(operacao);
    return OperacaoM(QStringLiteral("ERRO Tdmarquivos::") + nome + QStringLiteral(" \n "),
                     QStringLiteral("erro rotina Tdmarquivos::") + nome + QStringLiteral(": \n"));
}

QString CodigoSql(const QString& valor, const QString& oque) {
    if (valor.trimmed().isEmpty()) throw ErroConsulta(oque + QStringLiteral(" vazio"));
    return InteiroSql(valor);
}

// Blank items are skipped but one malformed item refuses the whole list: "0123, ,456" gives 123
// and 456, while "123,A" raises. Repeated codes are kept.
QStringList CodigosReceitas(const QString& lista, bool parcial) {
    QStringList codigos;
    for (const QString& codigo : lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!codigo.trimmed().isEmpty()) codigos << DigitosSql(codigo);
    if (codigos.isEmpty()) {
        const QString tipo = parcial ? QStringLiteral("parcial") : QStringLiteral("total");
        throw ErroConsulta(QStringLiteral(u"parametros códigos de receitas relativos à antecipação ") + tipo +
                           QStringLiteral(u" está vazio. Entre no Menu/Parametros e informe os códigos de receitas "
                                          u"correspondentes à antecipação ") +
                           tipo);
    }
    return codigos;
}

// The counters add up over calls on the same object, and text with nothing to replace is returned
// unchanged.
QString Substituicoes::Limpo(const QString& texto) {
    if (!texto.contains(QLatin1Char('|')) && !texto.contains(QLatin1Char('\r')) && !texto.contains(QLatin1Char('\n')))
        return texto;
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('|')) {
            r += QLatin1Char('/');
            ++barras;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Steps over the LF of a CR LF pair so that it counts once: "a\r\nb|c" becomes "a
            // b/c", adding one to quebras and one to barras.
            if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n')) ++i;
            r += QLatin1Char(' ');
            ++quebras;
        } else {
            r += c;
        }
    }
    return r;
}

}  // namespace consulta
