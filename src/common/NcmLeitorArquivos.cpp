// The reader and checker of the NCM file layouts, their one writer of rows
// and the value rule of the "|" exports.

#include "common/NcmLeitorArquivos.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Error.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"

#include <memory>
#include <optional>

namespace NcmArquivos {

namespace {

// Tries the two project error types first because their message() is already a QString; any other
// exception falls back to what(), read as UTF-8. Grava puts this text after the line number and
// table of a refused row.
QString Mensagem(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// Counts every code unit up to 32 as blank, so tabs, line breaks and other control characters go
// as well as spaces; a no-break space (160) stays.
bool Branco(QChar c) { return c.unicode() <= 32; }

// What the file calls a column's field in a refused line's message.
QString NomeDoCampo(const Coluna& c) {
    // The file's own name for a field may hold accents, so it is read as UTF-8; the column name is
    // the fallback.
    return c.campo ? QString::fromUtf8(c.campo) : QString::fromLatin1(c.nome);
}

// A column as a field of the record reading: a whole number (a sign and
// digits, no point or comma), or a text as wide as its column.
text::CampoRegistro CampoDe(const Coluna& c) {
    if (c.tipo == Tipo::Inteiro) {
        text::CampoRegistro r = text::CampoNumero(NomeDoCampo(c), 0, !c.exigido);
        r.decimal = QLatin1Char('.');
        return r;
    }
    return text::CampoTexto(NomeDoCampo(c), c.largura, !c.exigido);
}

// The layout of one record: its code's field (the word of its code, or the
// rest of the first field after a code of its first characters, not read),
// then its columns, every one of them on a line, more fields not read.
text::LeiauteRegistros LeiauteDe(const Leiaute& leiaute, const Registro& registro) {
    text::LeiauteRegistros r;
    r.separador = leiaute.separador;
    r.aspas = leiaute.aspas;
    r.camposAMais = true;
    r.cabecalho = leiaute.cabecalho ? 1 : 0;
    r.cabecalhoSeIgual = leiaute.cabecalhoSeIgual;
    r.aparaLinha = leiaute.aparaLinha;
    // Only a code taken from the line's first characters lets unknown records pass as ignored;
    // with the code as a field of its own, an unknown one is refused.
    r.outrosTiposIgnorados = leiaute.caracteresCodigo > 0;
    // The code takes field 0 unless semCodigo is set, which moves every column one field on. Le
    // repeats this offset in primeiro, so the two must change together.
    if (!leiaute.semCodigo)
        r.campos << (leiaute.caracteresCodigo > 0
                         ? text::CampoTexto(QStringLiteral("resto do código"), 0, true)
                         : text::CampoPalavra(QStringLiteral("código do registro"), {QString::fromLatin1(registro.codigo)}));
    for (const Coluna& c : registro.colunas) r.campos << CampoDe(c);
    // Every declared field must be present: a record of three columns needs 4 fields with a code
    // and 3 without. Longer lines pass through camposAMais.
    r.minimo = int(r.campos.size());
    return r;
}

}  // namespace

// An index outside the layout throws std::out_of_range here, since at() checks it.
text::LeiauteRegistros LeiauteDoRegistro(const Leiaute& leiaute, size_t registro) {
    return LeiauteDe(leiaute, leiaute.registros.at(registro));
}

namespace {

// Chooses how the reader tells records apart. semCodigo wins over caracteresCodigo and uses the
// first record alone, so the layout must have at least one. The other two forms list the types in
// the order of leiaute.registros, which lets Le use the type number of a line as an index into it.
std::unique_ptr<text::LeitorRegistros> Leitor(const Leiaute& leiaute, const QByteArray& conteudo) {
    if (leiaute.semCodigo)
        return std::make_unique<text::LeitorRegistros>(LeiauteDe(leiaute, leiaute.registros.front()), conteudo);
    if (leiaute.caracteresCodigo > 0) {
        QList<text::TipoRegistro> tipos;
        for (const Registro& reg : leiaute.registros)
            tipos << text::TipoRegistro{QString::fromLatin1(reg.codigo), LeiauteDe(leiaute, reg)};
        return std::make_unique<text::LeitorRegistros>(tipos, conteudo);
    }
    QList<text::LeiauteRegistros> tipos;
    for (const Registro& reg : leiaute.registros) tipos << LeiauteDe(leiaute, reg);
    return std::make_unique<text::LeitorRegistros>(tipos, conteudo);
}

// The stored value of a field read; an empty text when it fits its column,
// else the fault in the record reading's wording. A field of blanks and
// control characters only is empty, and a column that needs a value
// refuses it.
QString Valor(const Coluna& c, const text::Registro& r, int i, fb::Value& valor) {
    // The trimmed copy decides whether the field is empty, even for a column stored untrimmed:
    // three spaces become NULL, not three spaces. The index i counts from 0, while the messages
    // show i + 1.
    const QString aparado = Rotinasgerais::Trim(r.Texto(i));
    if (aparado.isEmpty()) {
        valor = fb::Value();
        if (!c.exigido) return QString();
        return QStringLiteral("linha ") + QString::number(r.Linha()) + QStringLiteral(": campo ") +
               QString::number(i + 1) + QStringLiteral(" (") + NomeDoCampo(c) + QStringLiteral("): vazio");
    }
    if (c.tipo == Tipo::Inteiro) {
        const qint64 n = r.Numero(i);
        // The number arrives in 64 bits but the column holds 32, so the range is checked here,
        // before the database sees it: 2147483647 is taken, 2147483648 is refused with its text
        // quoted.
        if (n < INT32_MIN || n > INT32_MAX)
            return QStringLiteral("linha ") + QString::number(r.Linha()) + QStringLiteral(": campo ") +
                   QString::number(i + 1) + QStringLiteral(" (") + NomeDoCampo(c) + QStringLiteral("): '") +
                   text::Cita(aparado) + QStringLiteral("' não cabe numa coluna inteira");
        valor = fb::Value(fb::Value::Storage(int64_t(n)));
        return QString();
    }
    valor = fb::Value(fb::Value::Storage(c.apara ? aparado : r.Texto(i)));
    return QString();
}

}  // namespace

QString Leitura::TextoDasRecusas() const {
    // With no row taken and, say, 40 refusals, the message is one sentence with the count and the
    // first refusal, instead of 40 lines. A single refusal is given as it is, since one bad line
    // says little about the kind of file.
    if (linhas.empty() && erros.size() > 1)
        return QStringLiteral("o arquivo não é do tipo esperado: as ") + QString::number(erros.size()) +
               QStringLiteral(" linhas lidas foram recusadas (") + erros.first() + QLatin1Char(')');
    return erros.join(QLatin1Char('\n'));
}

QString Leitura::AvisoUltimaSemFim() const {
    return ultimaSemFim > 0 ? text::AvisoUltimaLinhaSemFim(ultimaSemFim) : QString();
}

QString Leitura::AvisoLeitura() const {
    QStringList avisos = avisosLeitura;
    // A last line left out takes precedence over the plain notice of a missing line end, so the
    // same line is never reported twice. Either one goes before the other notices.
    if (!deixada.isEmpty())
        avisos.prepend(deixada);
    else if (ultimaSemFim > 0)
        avisos.prepend(AvisoUltimaSemFim());
    return avisos.join(QLatin1Char('\n'));
}

QString TextoNadaLido(const Leitura& leitura) {
    // Refused lines are not in this sum, so the text suits a reading that has neither rows nor
    // errors: two empty lines and one header give 3.
    const int lidas = leitura.vazias + leitura.ignoradas + leitura.cabecalhos;
    if (lidas == 0) return QStringLiteral("o arquivo está vazio, nenhum registro lido");
    return QStringLiteral("nenhum registro lido: o arquivo tem ") + QString::number(lidas) +
           QStringLiteral(" linha(s), vazias, de cabeçalho ou de registro não importado");
}

Leitura Le(const Leiaute& leiaute, const QByteArray& conteudo) {
    Leitura r;
    const std::unique_ptr<text::LeitorRegistros> leitor = Leitor(leiaute, conteudo);
    // The refusals of the reading and of the values, in the order of their lines.
    qsizetype recusas = 0;
    const auto recusadas = [&] {
        for (const QStringList& todas = leitor->Recusas(); recusas < todas.size(); ++recusas) r.erros << todas.at(recusas);
    };
    const int primeiro = leiaute.semCodigo ? 0 : 1;
    text::Registro lido;
    while (leitor->Proximo(lido)) {
        recusadas();
        const Registro& reg = leiaute.registros[size_t(lido.Tipo())];
        Linha l;
        l.numero = lido.Linha();
        l.registro = lido.Tipo();
        // One value per column, in column order, because Grava binds this vector by position to
        // its INSERT.
        l.valores.resize(reg.colunas.size());
        QString falha;
        // Stops at the first bad field, so a line adds at most one value refusal; the reading
        // still goes on to check the lines after it.
        for (size_t c = 0; c < reg.colunas.size() && falha.isEmpty(); ++c)
            falha = Valor(reg.colunas[c], lido, primeiro + int(c), l.valores[c]);
        if (!falha.isEmpty()) {
            r.erros << falha;
            continue;
        }
        r.linhas.push_back(std::move(l));
    }
    // Takes the refusals that came after the last record returned, which the loop had no further
    // turn to collect.
    recusadas();
    for (const QString& c : leitor->Cabecalho())
        if (!Rotinasgerais::Trim(c).isEmpty()) ++r.cabecalhos;
    // The reader's blank count is taken as including the headers, so those with text are
    // subtracted: 3 with one such header leaves 2 empty lines. The headers must therefore be
    // counted first, and a blank header stays among the empty lines.
    r.vazias = leitor->EmBranco() - r.cabecalhos;
    r.ignoradas = leitor->Ignorados();
    const text::RelatorioLeitura& relatorio = leitor->Relatorio();
    r.ultimaSemFim = relatorio.UltimaSemFim();
    r.deixada = leitor->Deixada();
    if (relatorio.PrimeiraLinhaUtf8() > 0) r.avisosLeitura << text::AvisoLinhasUtf8(relatorio.PrimeiraLinhaUtf8());
    return r;
}

bool RegistraImportacoes(const QString& nome, const Leiaute& leiaute, const QByteArray& cabecalho) {
    for (size_t k = 0; k < leiaute.registros.size(); ++k) {
        const Registro& reg = leiaute.registros[k];
        // A good line: its code, then a whole number or a text with a letter
        // of the code page above 127 in each column.
        QByteArray linha = leiaute.semCodigo ? QByteArray() : QByteArray(reg.codigo);
        QStringList gravado;
        for (const Coluna& c : reg.colunas) {
            // The separator goes before every column except the first of a layout without a code.
            // With code X, "|" and a number and a text column, the line is X|17|AÉ; without a code
            // it is 17|AÉ.
            if (!leiaute.semCodigo || &c != &reg.colunas.front()) linha += char(leiaute.separador.unicode());
            // The byte C9 is É in code page 1252, so the expected text matches only if the line is
            // decoded by that page.
            linha += c.tipo == Tipo::Inteiro ? QByteArray("17") : QByteArray("A\xC9");
            gravado << (c.tipo == Tipo::Inteiro ? QStringLiteral("17") : QStringLiteral("AÉ"));
        }
        text::ImportacaoDelimitada i;
        i.nome = leiaute.registros.size() > 1 ? nome + QStringLiteral(", registro ") + QString::fromLatin1(reg.codigo) : nome;
        i.leiaute = LeiauteDe(leiaute, reg);
        i.cabecalho = cabecalho;
        i.linhaBoa = linha;
        // Joined by "|" whatever the layout's separator, exactly as the import below joins the
        // values it read; the two must stay alike to be comparable.
        i.gravadoBom = gravado.join(QLatin1Char('|'));
        // The layout is captured by reference, not copied, so it must outlive every later run of
        // this import.
        i.importa = [&leiaute](const QString& arquivo) {
            text::ResultadoImportacao r;
            QString erro;
            const std::optional<QByteArray> conteudo = text::LeArquivoInteiro(arquivo, &erro);
            if (!conteudo) {
                r.mensagem = erro;
                return r;
            }
            const Leitura lida = Le(leiaute, *conteudo);
            if (!lida.ok()) {
                r.mensagem = lida.TextoDasRecusas();
                return r;
            }
            r.aceito = true;
            r.mensagem = QString::number(lida.linhas.size()) + QStringLiteral(" registro(s) lido(s)");
            if (const QString aviso = lida.AvisoLeitura(); !aviso.isEmpty()) r.mensagem += QLatin1Char('\n') + aviso;
            for (const Linha& l : lida.linhas) {
                QStringList valores;
                // A NULL is shown as an empty text, which keeps its place between the separators.
                for (const fb::Value& v : l.valores) valores << (v.isNull() ? QString() : v.toString());
                r.gravados << valores.join(QLatin1Char('|'));
            }
            return r;
        };
        text::RegistraImportacao(i);
    }
    return true;
}

// Does not look at leitura.erros, so the caller must test ok() first or the good rows of a refused
// file would be written. On any exception the deletions and the rows already inserted remain
// pending in tr, for the caller to roll back.
Gravacao Grava(fb::Transaction& tr, const Leiaute& leiaute, const Leitura& leitura, const QStringList& esvazia,
               const QStringList& generators, const std::function<bool(int)>& aCadaLinha) {
    fb::Database& db = tr.database();
    for (const QString& t : esvazia) db.ExecuteImmediate(QStringLiteral("DELETE FROM ") + t, &tr);
    Gravacao g;
    g.porRegistro.assign(leiaute.registros.size(), 0);
    // One prepared statement per record, made on its first row.
    std::vector<std::unique_ptr<fb::BoundCommand>> insere(leiaute.registros.size());
    for (const Linha& l : leitura.linhas) {
        // Stands outside the try below, so Interrompida reaches the caller as itself and not as a
        // row error. The first call receives 0.
        if (aCadaLinha && !aCadaLinha(g.total)) throw Interrompida();
        const Registro& reg = leiaute.registros[size_t(l.registro)];
        try {
            // A reference to the record's slot, so the statement made on its first row serves all
            // its later ones. Being inside the try, a failure to build it is also reported with
            // that row's line and table.
            auto& cmd = insere[size_t(l.registro)];
            if (!cmd) {
                QStringList colunas, marcas;
                for (const Coluna& c : reg.colunas) {
                    colunas << QLatin1String(c.nome);
                    marcas << QStringLiteral("?");
                }
                cmd = std::make_unique<fb::BoundCommand>(db, tr,
                                                         QStringLiteral("INSERT INTO ") + *reg.tabela +
                                                             QStringLiteral(" (") + colunas.join(QStringLiteral(", ")) +
                                                             QStringLiteral(") VALUES (") +
                                                             marcas.join(QStringLiteral(", ")) + QLatin1Char(')'));
            }
            cmd->Execute(l.valores);
        } catch (const std::exception& e) {
            throw Rotinasgerais::Erro(QStringLiteral("linha ") + QString::number(l.numero) + QStringLiteral(" (") +
                                      *reg.tabela + QStringLiteral("): ") + Mensagem(e));
        }
        ++g.porRegistro[size_t(l.registro)];
        ++g.total;
    }
    // Runs after the inserts because the generators are set from the highest keys, which the new
    // rows may have raised.
    if (!generators.isEmpty()) Rotinasfirebird::AcertaGeneratorsMaxCodigo(tr, generators);
    return g;
}

// Adds to alterados without resetting it, so one counter can run over a whole export. Trimming
// alone is not counted: with apara, "AB" followed by a line break gives "AB" and leaves the
// counter as it was.
QString ValorGravado(const QString& valor, bool apara, int& alterados) {
    QString v = valor;
    if (apara) {
        qsizetype i = 0, j = v.size();
        while (i < j && Branco(v.at(i))) ++i;
        while (j > i && Branco(v.at(j - 1))) --j;
        v = v.mid(i, j - i);
    }
    if (v.contains(QLatin1Char('|')) || v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r'))) {
        // CR LF must be replaced before the single characters, or it would become two blanks. The
        // value "a", CR LF, "b|c" comes out as "a b/c" and counts once, though two things changed
        // in it.
        v.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        v.replace(QLatin1Char('\r'), QLatin1Char(' '));
        v.replace(QLatin1Char('\n'), QLatin1Char(' '));
        v.replace(QLatin1Char('|'), QLatin1Char('/'));
        ++alterados;
    }
    return v;
}

}  // namespace NcmArquivos
