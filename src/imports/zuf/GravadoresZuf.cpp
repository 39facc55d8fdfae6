/*
 * Turns the fields of one text line into database values, hands them to a sink as one row and
 * reports what happened. GravaLinhaZuf drives it from a GravadorZuf description: it may ask the
 * sink for a key, converts the fields column by column and adds the batch code last. The order
 * key, fields, batch code must match NomesColunas, because both the stored values and the
 * statement text rebuilt for errors rely on it. Most failures come back as a GravacaoZuf worded by
 * redige, while an interrupted wait leaves as an exception.
 */
#include "imports/zuf/GravadoresZuf.h"

#include "common/EsperaGravacao.h"
#include "common/Rotinasgerais.h"
#include "fb/Error.h"
#include "text/Citacao.h"

#include <exception>
#include <limits>

// Takes the SQL literal and strips its first and last characters, the quotes, so 'ABC' is bound as
// ABC. A NULL literal becomes an empty fb::Value.
fb::Value ValorTextoZuf(const QString& campo) {
    const QString literal = Rotinasgerais::SqlTextoSemApostrofo(campo);
    if (literal == QLatin1String("NULL")) return {};
    return fb::Value(literal.mid(1, literal.size() - 2));
}

// Converts the literal to an exact integer or scaled decimal without passing through floating
// point. Throws Rotinasgerais::Erro on a stray character or too many digits.
fb::Value ValorNumeroZuf(const QString& campo) {
    const QString literal = Rotinasgerais::SqlValor(campo);
    if (literal == QLatin1String("NULL")) return {};
    // An optional sign, digits, at most one point and its digits.
    QStringView v(literal);
    bool negativo = false;
    if (v.startsWith(QLatin1Char('-')) || v.startsWith(QLatin1Char('+'))) {
        negativo = v.front() == QLatin1Char('-');
        v = v.mid(1);
    }
    int64_t valor = 0;
    int escala = 0;
    bool ponto = false;
    for (QChar c : v) {
        // Only the first point is taken here; a second one falls through to the digit test and is
        // refused, as in 1.2.3.
        if (c == QLatin1Char('.') && !ponto) {
            ponto = true;
            continue;
        }
        const int d = c.unicode() - '0';
        if (d < 0 || d > 9) throw Rotinasgerais::Erro(QStringLiteral("o valor '") + campo + QStringLiteral("' não é um número"));
        // Tests before multiplying, since signed overflow is undefined. With valor at
        // 922337203685477580, a next digit of 7 just fits in int64_t and an 8 throws.
        if (valor > (std::numeric_limits<int64_t>::max() - d) / 10)
            throw Rotinasgerais::Erro(QStringLiteral("o número '") + text::Cita(campo) + QStringLiteral("' tem algarismos demais"));
        valor = valor * 10 + d;
        // Digits after the point lower the scale: 12.50 ends as valor 1250 with escala -2. A
        // literal such as 12. keeps scale 0 and is returned as an integer.
        if (ponto) --escala;
    }
    if (negativo) valor = -valor;
    if (escala == 0) return fb::Value(valor);
    return fb::Value(fb::Decimal{valor, escala});
}

namespace {

QString mensagemDe(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// The literal of a field as the statement text shows it.
QString literal(TipoCampoZuf tipo, const QString& campo) {
    if (tipo == TipoCampoZuf::Texto) return Rotinasgerais::SqlTextoSemApostrofo(campo);
    // A number that cannot be converted is shown as it was read, so describing a failed row does
    // not throw again over the same field.
    try {
        return Rotinasgerais::SqlValor(campo);
    } catch (const std::exception&) {
        return campo;
    }
}

// The batch code of a keyed row as its statement writes it.
QString literalDoLote(const QString& lote) {
    try {
        return Rotinasgerais::TrataNumeroFirebird(lote);
    } catch (const std::exception&) {
        return lote;
    }
}

// The INSERT the writer could not run, one text per line: the column names,
// then the literals of the first `valores` columns (all of them once the
// statement is whole).
QStringList linhasDoComando(const GravadorZuf& g, const QStringList& campos, const QString& lote, qint64 chave,
                            qsizetype valores) {
    const qsizetype n = g.NomesColunas.size();
    QStringList l;
    l << QStringLiteral("INSERT INTO ") + QString::fromLatin1(g.tabela) + QStringLiteral(" ( ");
    for (qsizetype i = 0; i < n; ++i) l << g.NomesColunas[i] + (i + 1 < n ? QStringLiteral(",") : QString());
    l << QStringLiteral(") VALUES ( ");
    // In a keyed table column 0 is the key, so name i belongs to colunas[i - 1]; otherwise the
    // indexes agree. The last name is the batch code, which has no entry in colunas.
    const qsizetype primeiro = g.chaveada ? 1 : 0;
    for (qsizetype i = 0; i < std::min(valores, n); ++i) {
        QString v;
        if (g.chaveada && i == 0) v = QString::number(chave);
        else if (i == n - 1) v = g.chaveada ? literalDoLote(lote) : lote;
        else {
            const ColunaZuf& c = g.colunas[size_t(i - primeiro)];
            v = literal(c.tipo, campos.value(c.campo));
        }
        l << v + (i + 1 < n ? QStringLiteral(",") : QString());
    }
    // The closing parenthesis appears only when the values are complete; a statement cut short at
    // a failing field stays visibly open.
    if (valores >= n) l << (g.pontoEVirgula ? QStringLiteral(");") : QStringLiteral(")"));
    return l;
}

// Marks the row as failed and fills both texts in the wording of its writer. The statement goes
// into textoErro alone for B and into textoMostrado alone for C; A and D leave it out of both,
// though linhasComando still holds it.
void redige(GravacaoZuf& r, const GravadorZuf& g, const QString& mensagem, QStringList linhas) {
    const QString metodo = QString::fromLatin1(g.metodo);
    const QString brancos = QString::fromLatin1(g.brancos);
    r.situacao = GravacaoZuf::Situacao::Falhou;
    r.mensagem = mensagem;
    r.linhasComando = std::move(linhas);
    const QString comando = r.TextoComando();
    switch (g.frase) {
        case FraseErroZuf::A:
            r.textoMostrado = QStringLiteral("ERRO EM TFrImportaZufApl::") + metodo + QLatin1Char('\n') + mensagem +
                              QStringLiteral(" \n\n");
            r.textoErro = QStringLiteral("ERRO EM TFrImportaZufApl::") + metodo + QLatin1Char('\n') + mensagem;
            break;
        case FraseErroZuf::B:
            r.textoMostrado = QStringLiteral("ERRO ROTINA TFrImportaZufApl::") + metodo + QStringLiteral("\n\n") +
                              brancos + mensagem;
            r.textoErro = r.textoMostrado + QStringLiteral("\n\n") + brancos + comando;
            break;
        case FraseErroZuf::C:
            r.textoMostrado = QStringLiteral("erro rotina TFrImportaZufApl::") + metodo + brancos + QLatin1Char('\n') +
                              comando + QLatin1Char('\n') + mensagem;
            r.textoErro = QStringLiteral("erro rotina TFrImportaZufApl::") + metodo;
            break;
        case FraseErroZuf::D:
            r.textoMostrado = QStringLiteral("erro rotina TFrImportaZufApl::") + metodo + QStringLiteral("\n\n") + mensagem;
            r.textoErro = r.textoMostrado;
            break;
    }
}

}  // namespace

GravacaoZuf GravaLinhaZuf(const GravadorZuf& g, const QStringList& campos, const QString& lote, SinkLinhasZuf& sink) {
    GravacaoZuf r;
    // The result keeps the address of the writer, so g must outlive it.
    r.gravador = &g;
    if (!g.tabela) {
        r.situacao = GravacaoZuf::Situacao::NadaGravado;
        return r;
    }
    // Decided before the key is requested, so a skipped line uses up no code.
    if (g.pulaCampo1Vazio && campos.size() > 1 && campos[1].isEmpty()) {
        r.situacao = GravacaoZuf::Situacao::Pulada;
        return r;
    }
    const QString tabela = QString::fromLatin1(g.tabela);
    qint64 chave = 0;
    if (g.chaveada) {
        try {
            chave = sink.ProximoCodigo(tabela);
        } catch (const std::exception& e) {
            redige(r, g, mensagemDe(e), {});
            return r;
        }
    }
    const qsizetype n = g.NomesColunas.size();
    r.valores.reserve(size_t(n));
    if (g.chaveada) r.valores.emplace_back(fb::Value(int64_t(chave)));
    for (const ColunaZuf& c : g.colunas) {
        // Counts the values finished before this column, key included. If the second field of a
        // keyed row fails, feitos is 2 and the report shows the key and the first field.
        const qsizetype feitos = qsizetype(r.valores.size());
        // The wording of the taxpayers' writer shows no statement while the
        // values are being built; the others show what they built so far.
        const auto falha = [&](const QString& mensagem) {
            redige(r, g, mensagem,
                   g.frase == FraseErroZuf::A ? QStringList() : linhasDoComando(g, campos, lote, chave, feitos));
            r.valores.clear();
        };
        // Checked first because campos[c.campo] needs a valid index. Position 0 is not counted as
        // a data field, hence the size less one in the message.
        if (c.campo >= campos.size()) {
            falha(QStringLiteral("a linha não tem o campo %1 (tem %2 campos de dados)")
                      .arg(c.campo)
                      .arg(std::max<qsizetype>(0, campos.size() - 1)));
            return r;
        }
        try {
            r.valores.push_back(c.tipo == TipoCampoZuf::Texto ? ValorTextoZuf(campos[c.campo])
                                                               : ValorNumeroZuf(campos[c.campo]));
        } catch (const std::exception& e) {
            falha(mensagemDe(e));
            return r;
        }
    }
    bool ok = false;
    const qint64 codigoImp = lote.trimmed().toLongLong(&ok);
    // The batch code is bound as an integer after trimming; text that is not a whole number, or is
    // empty, is stored as null.
    r.valores.push_back(ok ? fb::Value(int64_t(codigoImp)) : fb::Value());
    try {
        sink.GravaLinha(tabela, g.NomesColunas, g.Tipos, r.valores);
    } catch (const EsperaInterrompida&) {
        // A wait for another program's write stopped (a cancel, the user's
        // "não") ends the whole run: nothing of the file is stored.
        throw;
    } catch (const std::exception& e) {
        // All values were built by now, so the whole statement is shown, with n literals. The
        // values are then cleared, so a failed result carries none.
        redige(r, g, mensagemDe(e), linhasDoComando(g, campos, lote, chave, n));
        r.valores.clear();
        return r;
    }
    r.situacao = GravacaoZuf::Situacao::Gravada;
    return r;
}
