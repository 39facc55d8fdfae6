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

namespace NcmArquivos {

namespace {

QString Mensagem(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

bool Branco(QChar c) { return c.unicode() <= 32; }

// A whole number that fits the integer columns; false otherwise.
bool Inteiro32(const QString& t, qint64& n) {
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) ++i;
    if (i == t.size()) return false;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t.at(k) < QLatin1Char('0') || t.at(k) > QLatin1Char('9')) return false;
    if (t.size() - i > 10) return false;
    bool ok = false;
    n = t.toLongLong(&ok);
    return ok && n >= INT32_MIN && n <= INT32_MAX;
}

// Fields split at the separator by the record reading's one cut; with aspas
// a value may stand between double quotes, separators and doubled quotes
// inside it kept. False when a quote is left open at the line's end.
bool Separa(const QString& linha, QChar sep, bool aspas, QStringList& campos) {
    return text::CortaCampos(linha, sep, aspas, campos);
}

// The checked value of one field; an empty text names the fault.
QString Valor(const Coluna& c, int numero, const QString& campo, fb::Value& valor) {
    const QString nome = c.campo ? QString::fromUtf8(c.campo) + QStringLiteral(" (campo ") + QString::number(numero) +
                                       QLatin1Char(')')
                                 : QString::fromLatin1(c.nome);
    const QString aparado = Rotinasgerais::Trim(campo);
    if (aparado.isEmpty()) {
        valor = fb::Value();
        return c.exigido ? nome + QStringLiteral(" vazio") : QString();
    }
    if (c.tipo == Tipo::Inteiro) {
        qint64 n = 0;
        if (!Inteiro32(aparado, n))
            return nome + QStringLiteral(" não é um número inteiro: '") + text::Cita(campo) + QLatin1Char('\'');
        valor = fb::Value(fb::Value::Storage(int64_t(n)));
        return QString();
    }
    const QString texto = c.apara ? aparado : campo;
    if (c.largura > 0 && texto.size() > c.largura)
        return nome + QStringLiteral(" com ") + QString::number(texto.size()) +
               QStringLiteral(" caracteres, mais que os ") + QString::number(c.largura) + QStringLiteral(" da coluna");
    valor = fb::Value(fb::Value::Storage(texto));
    return QString();
}

}  // namespace

QString Leitura::TextoDasRecusas() const {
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
    if (ultimaSemFim > 0) avisos.prepend(AvisoUltimaSemFim());
    return avisos.join(QLatin1Char('\n'));
}

QString TextoNadaLido(const Leitura& leitura) {
    const int lidas = leitura.vazias + leitura.ignoradas + leitura.cabecalhos;
    if (lidas == 0) return QStringLiteral("o arquivo está vazio, nenhum registro lido");
    return QStringLiteral("nenhum registro lido: o arquivo tem ") + QString::number(lidas) +
           QStringLiteral(" linha(s), vazias, de cabeçalho ou de registro não importado");
}

Leitura Le(const Leiaute& leiaute, const QByteArray& conteudo) {
    Leitura r;
    int numero = 0;
    text::LeitorLinhas leitor(conteudo);
    QByteArrayView bytes;
    bool ultimaEmBranco = true;
    while (leitor.Proxima(bytes)) {
        ++numero;
        QString linha = text::Cp1252::decode(bytes.data(), bytes.size());
        ultimaEmBranco = Rotinasgerais::Trim(linha).isEmpty();
        if (numero == 1 && (leiaute.cabecalho || (!leiaute.cabecalhoSeIgual.isEmpty() &&
                                                  Rotinasgerais::Trim(linha) == leiaute.cabecalhoSeIgual))) {
            // A blank line in the header's place is skipped as one and
            // counted as the blank line it is. The header is never stored,
            // so whatever bytes it holds it is the header.
            ++(ultimaEmBranco ? r.vazias : r.cabecalhos);
            continue;
        }
        if (const QString nul = Rotinasgerais::LinhaComNul(numero, bytes); !nul.isEmpty()) {
            r.erros << nul;
            continue;
        }
        if (leiaute.aparaLinha) linha = Rotinasgerais::Trim(linha);
        if (Rotinasgerais::Trim(linha).isEmpty()) {
            ++r.vazias;
            continue;
        }
        const QString ondeLinha = QStringLiteral("linha ") + QString::number(numero) + QStringLiteral(": ");
        QStringList campos;
        if (!Separa(linha, leiaute.separador, leiaute.aspas, campos)) {
            r.erros << ondeLinha + QStringLiteral("aspas sem fechamento até o fim da linha");
            continue;
        }
        int registro = -1;
        if (leiaute.semCodigo) {
            registro = 0;
        } else {
            const QString codigo = leiaute.caracteresCodigo > 0 ? linha.left(leiaute.caracteresCodigo) : campos.at(0);
            for (size_t i = 0; i < leiaute.registros.size(); ++i)
                if (codigo == QLatin1String(leiaute.registros[i].codigo)) registro = int(i);
            if (registro < 0) {
                if (leiaute.caracteresCodigo > 0) {
                    ++r.ignoradas;
                } else {
                    r.erros << ondeLinha + leiaute.cabecaPrefixo + text::Cita(codigo) + leiaute.caudaPrefixo;
                }
                continue;
            }
        }
        const Registro& reg = leiaute.registros[size_t(registro)];
        int primeiro = leiaute.semCodigo ? 0 : 1;
        QStringList resto;
        if (!leiaute.semCodigo && leiaute.caracteresCodigo > 0 && leiaute.codigoAbreCampo) {
            resto = campos;
            resto[0] = resto[0].mid(leiaute.caracteresCodigo);
            primeiro = 0;
        }
        const QStringList& valores = resto.isEmpty() ? campos : resto;
        const int precisa = primeiro + int(reg.colunas.size());
        if (valores.size() < precisa) {
            r.erros << ondeLinha + QStringLiteral("registro com ") + QString::number(valores.size()) +
                           QStringLiteral(" campos, são necessários ") + QString::number(precisa);
            continue;
        }
        Linha l;
        l.numero = numero;
        l.registro = registro;
        l.valores.resize(reg.colunas.size());
        QString falha;
        for (size_t c = 0; c < reg.colunas.size() && falha.isEmpty(); ++c)
            falha = Valor(reg.colunas[c], primeiro + int(c) + 1, valores.at(primeiro + int(c)), l.valores[c]);
        if (!falha.isEmpty()) {
            r.erros << ondeLinha + falha;
            continue;
        }
        r.linhas.push_back(std::move(l));
    }
    if (numero > 0 && !ultimaEmBranco && !leitor.FimDeLinha()) r.ultimaSemFim = numero;
    const text::RelatorioLeitura& relatorio = leitor.Relatorio();
    for (const QString& a : relatorio.Avisos())
        if (a != text::AvisoUltimaLinhaSemFim(relatorio.UltimaSemFim()) && !a.contains(QLatin1String("byte NUL")))
            r.avisosLeitura << a;
    return r;
}

Gravacao Grava(fb::Transaction& tr, const Leiaute& leiaute, const Leitura& leitura, const QStringList& esvazia,
               const QStringList& generators, const std::function<bool(int)>& aCadaLinha) {
    fb::Database& db = tr.database();
    for (const QString& t : esvazia) db.ExecuteImmediate(QStringLiteral("DELETE FROM ") + t, &tr);
    Gravacao g;
    g.porRegistro.assign(leiaute.registros.size(), 0);
    // One prepared statement per record, made on its first row.
    std::vector<std::unique_ptr<fb::BoundCommand>> insere(leiaute.registros.size());
    for (const Linha& l : leitura.linhas) {
        if (aCadaLinha && !aCadaLinha(g.total)) throw Interrompida();
        const Registro& reg = leiaute.registros[size_t(l.registro)];
        try {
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
    if (!generators.isEmpty()) Rotinasfirebird::AcertaGeneratorsMaxCodigo(tr, generators);
    return g;
}

QString ValorGravado(const QString& valor, bool apara, int& alterados) {
    QString v = valor;
    if (apara) {
        qsizetype i = 0, j = v.size();
        while (i < j && Branco(v.at(i))) ++i;
        while (j > i && Branco(v.at(j - 1))) --j;
        v = v.mid(i, j - i);
    }
    if (v.contains(QLatin1Char('|')) || v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r'))) {
        v.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        v.replace(QLatin1Char('\r'), QLatin1Char(' '));
        v.replace(QLatin1Char('\n'), QLatin1Char(' '));
        v.replace(QLatin1Char('|'), QLatin1Char('/'));
        ++alterados;
    }
    return v;
}

}  // namespace NcmArquivos
