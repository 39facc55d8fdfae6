// Edit groups of the note editors driven by tables of boxes: loading,
// checking and the command lines.

#include "editors/EditorNotaComum.h"

#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "text/BrFormat.h"
#include "text/Citacao.h"
#include "ui/CaixaEditavel.h"
#include "ui/Dialogs.h"

#include <QDate>
#include <QLineEdit>
#include <QRegularExpression>

namespace editornota {

namespace {

// An exact amount as an SQL numeric literal: "-1234.50".
QString DecimalSql(fb::Decimal d) {
    // The sign is set aside so that the padding below counts digits only; it goes back on at the
    // end.
    const bool negativo = d.value < 0;
    QString digitos = QString::number(negativo ? -d.value : d.value);
    const int casas = -d.scale;
    if (casas > 0) {
        // Zeros are added until one digit stands before the point: value 5 at scale -2 becomes
        // "005", then "0.05".
        if (digitos.size() <= casas) digitos = QString(casas - digitos.size() + 1, QLatin1Char('0')) + digitos;
        digitos.insert(digitos.size() - casas, QLatin1Char('.'));
    }
    return negativo ? QLatin1Char('-') + digitos : digitos;
}

// Only builds the error; the caller throws it.
Rotinasgerais::Erro Invalido(const QString& rotulo, const QString& texto) {
    return Rotinasgerais::Erro(QStringLiteral("VALOR INVÁLIDO no campo ") + rotulo + QStringLiteral(": '") +
                               text::Cita(texto) + QLatin1Char('\''));
}

}  // namespace

bool DataVazia(const QString& texto) {
    QString t = texto;
    // An untouched mask "__/__/____" is left with nothing and counts as empty, while "1_/__/____"
    // leaves "1", counts as filled and goes on to the date check.
    t.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    return t.trimmed().isEmpty();
}

QString ChaveInteira(const QString& rotulo, const QString& texto) {
    // Eighteen digits at most, so the number fits a signed 64-bit integer. The text goes into the
    // SQL without quotes, which is why only digits and one leading minus sign pass.
    static const QRegularExpression inteiro(QStringLiteral("^-?[0-9]{1,18}$"));
    const QString t = texto.trimmed();
    if (!inteiro.match(t).hasMatch()) throw Invalido(rotulo, texto);
    return t;
}

QString LiteralTexto(Literal literal, const QString& rotulo, const QString& texto, int casas, bool obrigatorio) {
    // Dates need their own test, because a mask with nothing typed still holds slashes and
    // underscores and would not look blank.
    const bool vazio = literal == Literal::Data ? DataVazia(texto) : texto.trimmed().isEmpty();
    if (vazio) {
        // Settled before the kind is looked at, so an empty required box is reported as missing
        // and not as an invalid number or date.
        if (obrigatorio)
            throw Rotinasgerais::Erro(QStringLiteral("campo ") + rotulo + QStringLiteral(" deve ser preenchido"));
        return QStringLiteral("NULL");
    }
    switch (literal) {
    case Literal::Valor:
        return DecimalSql(Rotinasgerais::ValidaValorDigitado(rotulo, texto, casas));
    case Literal::Inteiro:
        return ChaveInteira(rotulo, texto);
    case Literal::Texto:
        return Rotinasgerais::TrataStringFirebird(texto);
    case Literal::Data: {
        // A whole dd/mm/yyyy date, read strictly: 31/02/2024 is no date.
        static const QRegularExpression forma(QStringLiteral("^[0-9]{2}/[0-9]{2}/[0-9]{4}$"));
        QDate d;
        // The pattern fixes the shape, two digits for day and month and four for the year; the
        // parse must then accept it as a date. The parsed value is not used further, since the
        // literal is made from the text.
        if (!forma.match(texto.trimmed()).hasMatch() || !text::TryStrToDate(texto.trimmed(), d))
            throw Rotinasgerais::Erro(QStringLiteral("DATA INVÁLIDA no campo ") + rotulo + QStringLiteral(": '") + texto +
                                      QLatin1Char('\''));
        return Rotinasgerais::TrataDataFirebird(texto.trimmed());
    }
    }
    return QStringLiteral("NULL");
}

QString LiteralCampo(const Campo& c) {
    // A box showing only part of a stored value never writes it back.
    if (c.caixa && !ui::TextoInteiro(c.caixa))
        throw Rotinasgerais::Erro(QStringLiteral("campo ") + c.rotulo + QStringLiteral(": ") +
                                  ui::RecusaTextoCortado(QStringLiteral("gravado")));
    // A field without a box counts as empty text: NULL, or an error when it is required.
    return LiteralTexto(c.literal, c.rotulo, c.caixa ? c.caixa->text() : QString(), c.casas, c.obrigatorio);
}

QStringList Literais(const std::vector<Campo>& campos) {
    QStringList r;
    // The first bad box throws out of the loop, so the caller never receives a partial list to
    // build a statement from.
    for (const Campo& c : campos) r << LiteralCampo(c);
    return r;
}

void LimpaCampos(const std::vector<Campo>& campos) {
    for (const Campo& c : campos)
        if (c.caixa) ui::PoeTextoEditavel(c.caixa, QString());
}

// Boxes are matched to the row by column name, and a field without a box is passed over. The query
// must already stand on the row to show.
void CarregaCampos(const std::vector<Campo>& campos, const fb::Query& linha) {
    // A stored value wider than its box is shown whole, read-only, and
    // written back as it is.
    for (const Campo& c : campos)
        if (c.caixa) ui::PoeTextoEditavel(c.caixa, linha.FieldByName(c.coluna).AsString());
}

// Columns and values pair up by position, so both lists must have the same length and order. Lines
// are appended: what the list already holds stays in front.
void MontaInsert(QStringList& lista, const QString& tabela, const QStringList& colunas, const QStringList& valores) {
    lista << QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" ( ");
    for (int i = 0; i < colunas.size(); ++i)
        lista << colunas.at(i) + (i + 1 < colunas.size() ? QStringLiteral(",") : QString());
    lista << QStringLiteral(") VALUES (");
    for (int i = 0; i < valores.size(); ++i)
        lista << valores.at(i) + (i + 1 < valores.size() ? QStringLiteral(",") : QString());
    lista << QStringLiteral(")");
}

void MontaUpdate(QStringList& lista, const QString& tabela, const QStringList& colunas, const QStringList& valores,
                 int largura, const QString& chave) {
    // The padding only lines up the equals signs; a column name longer than largura is kept whole.
    lista << QStringLiteral("UPDATE ") + tabela << QStringLiteral("SET");
    for (int i = 0; i < colunas.size(); ++i)
        lista << colunas.at(i).leftJustified(largura, QLatin1Char(' ')) + QStringLiteral("= ") + valores.value(i) +
                     (i + 1 < colunas.size() ? QStringLiteral(",") : QString());
    lista << QStringLiteral("WHERE CODIGO = ") + chave;
}

void MontaDelete(QStringList& lista, const QString& tabela, const QString& chave) {
    lista << QStringLiteral("DELETE FROM  ") + tabela << QStringLiteral("WHERE CODIGO = ") + chave;
}

namespace {

// v × num / den in cents, halves away from zero.
int64_t Escala(int64_t v, int64_t num, int64_t den) {
    // The product of two 64-bit amounts may not fit 64 bits, hence the 128-bit step. Rounding
    // works on magnitudes, with the sign decided beforehand: 5 × 11 / 10 is 5.5 and gives 6, and
    // -5 gives -6. den must not be zero, which Rateia ensures by stopping on a zero total.
    __int128 p = static_cast<__int128>(v) * num;
    const bool negativo = (p < 0) != (den < 0);
    if (p < 0) p = -p;
    const __int128 d = den < 0 ? -static_cast<__int128>(den) : den;
    __int128 q = p / d;
    if ((p % d) * 2 >= d) ++q;
    return static_cast<int64_t>(negativo ? -q : q);
}

QString Centavos(int64_t c) { return text::FormatFloat(QStringLiteral("#,###,###,###,##0.00"), c, -2); }

}  // namespace

bool Rateia(Tdmarquivos& dm, fb::Query* itens, const Rateio& r) {
    // From here on amounts are whole cents in integers, so sums are exact and the only rounding is
    // the one in Escala.
    const int64_t v = Rotinasgerais::ValidaValorDigitado(r.campo, r.texto, 2).rescaled(-2).value;
    if (r.colunas.isEmpty()) {
        ui::ShowMessage(QStringLiteral("marque uma ou mais colunas a ratear"));
        return false;
    }
    // The values as loaded, before anything changes.
    struct Item {
        QString codigo;
        std::vector<int64_t> valores;
    };
    // All items are read before the first update, because the ratio needs the complete total and
    // each new value must come from the figure as loaded.
    std::vector<Item> lidos;
    int64_t total = 0;
    if (itens && itens->Active()) {
        for (itens->First(); !itens->Eof(); itens->Next()) {
            Item it{itens->FieldByName(QStringLiteral("CODIGO")).AsString(), {}};
            for (const QString& c : r.colunas) {
                const fb::Field f = itens->FieldByName(c);
                // A null column is read as zero and so is written back as 0.00 when it is ticked.
                it.valores.push_back(f.IsNull() ? 0 : f.AsDecimal().rescaled(-2).value);
            }
            const fb::Field vp = itens->FieldByName(QStringLiteral("VALORPRODUTO"));
            // VALORPRODUTO is summed even when it is not among the ticked columns, as it alone
            // sets the ratio.
            total += vp.IsNull() ? 0 : vp.AsDecimal().rescaled(-2).value;
            lidos.push_back(std::move(it));
        }
        // The pass left the query at its end; it goes back to the first row, not to the row it was
        // on before.
        itens->First();
    }
    // Also reached when the query is null, closed or has no rows, and it keeps zero from becoming
    // the divisor.
    if (total == 0) {
        ui::ShowMessage(QStringLiteral("rateio impossível: os produtos desta nota somam 0,00"));
        return false;
    }
    // With a total of 200.00, an addition of 10.00 gives 21000 over 20000, so an item of 50.00
    // becomes 52.50; the same amount as a discount gives 19000 and 47.50.
    const int64_t novoTotal = r.acrescimo ? total + v : total - v;
    if (novoTotal < 0)
        throw Rotinasgerais::Erro(QStringLiteral("VALOR INVÁLIDO no campo ") + r.campo + QStringLiteral(": '") + r.texto +
                                  QStringLiteral("' (") + (r.acrescimo ? QStringLiteral("acréscimo") : QStringLiteral("desconto")) +
                                  QStringLiteral(" de ") + Centavos(v) +
                                  QStringLiteral(" deixaria abaixo de zero o total dos produtos da nota, ") + Centavos(total) +
                                  QLatin1Char(')'));
    if (!Rotinasgerais::Pergunta(QStringLiteral("distribui o valor ") + r.texto + QStringLiteral(" entre os ítens desta nota")))
        return false;
    try {
        dm.Unidade([&] {
            // One UPDATE for each item, all with the same ratio. As each value is rounded
            // separately, the results need not add up to novoTotal: 0.33, 0.33 and 0.34 raised by
            // 0.10 become 0.36, 0.36 and 0.37, which is 1.09 against 1.10.
            for (const Item& it : lidos) {
                QStringList lista;
                lista << QStringLiteral("UPDATE ") + r.tabela << QStringLiteral("SET");
                for (int i = 0; i < r.colunas.size(); ++i)
                    lista << r.colunas.at(i) + QStringLiteral(" = ") +
                                 DecimalSql({Escala(it.valores[size_t(i)], novoTotal, total), -2}) +
                                 (i + 1 < r.colunas.size() ? QStringLiteral(",") : QString());
                // A code that is not a whole number throws inside the unit, and so fails it like a
                // refused command.
                lista << QStringLiteral("WHERE CODIGO = ") + ChaveInteira(QStringLiteral("CODIGO"), it.codigo);
                dm.ComandoNaUnidade(lista);
            }
        });
    } catch (const std::exception& e) {
        // A failed write reaches the caller as an exception; false is kept for a refusal or a
        // declined question.
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA ") + r.rotina + QStringLiteral(":\n ") + consulta::TextoDoErro(e));
    }
    return true;
}

}  // namespace editornota
