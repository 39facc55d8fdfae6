// The DAE text layouts read and checked line by line, without a database.

#include "registers/ImportaDaes.h"

#include "common/Rotinasgerais.h"

#include <QDate>
#include <QRegularExpression>

namespace importadaes {

namespace {

const char* const kNomes[NumeroColunas] = {"CODDAE",     "INSCRICAO", "TIPO_DAE", "COD_AGENTE_ARREC", "COMPETENCIA",
                                           "REFERENCIA", "DATA",      "CODRECEITA", "VALOR_PRINC",   "JUROS",
                                           "ACRESC",     "MULTA",     "TOTAL",    "OBS"};

// A refusal of one field, with its caption.
struct Recusa {
    QString texto;
};

fb::Value Texto(const QString& t) {
    if (t.trimmed().isEmpty()) return fb::Value();
    return fb::Value(fb::Value::Storage(t));
}

fb::Value Inteiro(const QString& t, const char* campo, bool exigido = false) {
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]{1,18}$"));
    const QString v = t.trimmed();
    if (v.isEmpty()) {
        if (exigido) throw Recusa{QLatin1String(campo) + QStringLiteral(" vazio")};
        return fb::Value();
    }
    bool ok = forma.match(v).hasMatch();
    const qlonglong n = ok ? v.toLongLong(&ok) : 0;
    if (!ok) throw Recusa{QLatin1String(campo) + QStringLiteral(" não é um número inteiro: '") + t + QLatin1Char('\'')};
    return fb::Value(fb::Value::Storage(int64_t(n)));
}

fb::Value Valor(const QString& t, const char* campo) {
    if (t.trimmed().isEmpty()) return fb::Value();
    try {
        fb::Decimal d = Rotinasgerais::ValidaValorDigitado(QLatin1String(campo), t, 2);
        return fb::Value(fb::Value::Storage(d));
    } catch (const std::exception&) {
        throw Recusa{QLatin1String(campo) + QStringLiteral(" não é um valor (decimal com vírgula): '") + t + QLatin1Char('\'')};
    }
}

fb::Value Data(const QString& t, const char* campo) {
    static const QRegularExpression forma(QStringLiteral("^([0-9]{2})/([0-9]{2})/([0-9]{4})$"));
    const QString v = t.trimmed();
    if (v.isEmpty()) return fb::Value();
    const auto m = forma.match(v);
    const QDate d = m.hasMatch() ? QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()) : QDate();
    if (!d.isValid()) throw Recusa{QLatin1String(campo) + QStringLiteral(" não é uma data dd/mm/aaaa: '") + t + QLatin1Char('\'')};
    return fb::Value(fb::Value::Storage(d));
}

fb::Value Competencia(const QString& t) {
    static const QRegularExpression forma(QStringLiteral("^[0-9]{4}/(0[1-9]|1[0-2])$"));
    const QString v = t.trimmed();
    if (v.isEmpty()) return fb::Value();
    if (!forma.match(v).hasMatch())
        throw Recusa{QStringLiteral("COMPETENCIA não está na forma aaaa/mm: '") + t + QLatin1Char('\'')};
    return fb::Value(fb::Value::Storage(v));
}

QString SemAspas(const QString& campo) {
    if (campo.size() >= 2 && campo.startsWith(QLatin1Char('"')) && campo.endsWith(QLatin1Char('"')))
        return campo.mid(1, campo.size() - 2);
    return campo;
}

}  // namespace

const char* NomeColuna(int coluna) { return coluna >= 0 && coluna < NumeroColunas ? kNomes[coluna] : ""; }

QStringList Campos(const QString& linha) {
    QStringList campos;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < linha.size(); ++i) {
        if (linha[i] != QLatin1Char(';')) continue;
        campos << SemAspas(linha.mid(inicio, i - inicio));
        inicio = i + 1;
    }
    if (inicio < linha.size()) campos << SemAspas(linha.mid(inicio));
    return campos;
}

Leitura Le(const QStringList& linhasArquivo, Leiaute leiaute, const QString& inscricao) {
    Leitura r;
    const int minimo = leiaute == Leiaute::Site ? 4 : 15;
    for (int n = 0; n < linhasArquivo.size(); ++n) {
        QString texto = linhasArquivo[n];
        if (texto.endsWith(QLatin1Char('\r'))) texto.chop(1);
        if (texto.trimmed().isEmpty()) {
            ++r.vazias;
            continue;
        }
        const QStringList c = Campos(texto);
        LinhaDae l;
        l.numero = n + 1;
        try {
            if (c.size() < minimo)
                throw Recusa{QString::number(c.size()) + QStringLiteral(" campo(s), o leiaute pede ") + QString::number(minimo)};
            fb::Value* v = l.valores;
            if (leiaute == Leiaute::Site) {
                v[DATA] = Data(c[0], "DATA");
                v[CODRECEITA] = Inteiro(c[1], "CODRECEITA");
                v[COMPETENCIA] = Competencia(c[2]);
                v[REFERENCIA] = v[COMPETENCIA];
                v[VALOR_PRINC] = Valor(c[3], "VALOR");
                v[TOTAL] = v[VALOR_PRINC];
                v[CODDAE] = fb::Value(fb::Value::Storage(int64_t(999)));
                v[INSCRICAO] = Inteiro(inscricao, "INSCRICAO do estabelecimento", true);
                v[OBS] = fb::Value(fb::Value::Storage(QStringLiteral("texto tratado do importado do Site SEFAZ")));
            } else {
                v[CODDAE] = Inteiro(c[0], "CODDAE", true);
                v[INSCRICAO] = Inteiro(c[1], "INSCRICAO");
                v[TIPO_DAE] = Texto(c[2].trimmed().left(1));
                v[COD_AGENTE_ARREC] = Inteiro(c[3], "COD_AGENTE_ARREC");
                v[COMPETENCIA] = Competencia(c[4]);
                v[REFERENCIA] = Texto(c[5]);
                v[DATA] = Data(c[6], "DATA");
                v[CODRECEITA] = Inteiro(c[7], "CODRECEITA");
                v[VALOR_PRINC] = Valor(c[8], "VALOR_PRINC");
                const fb::Value outroTotal = Valor(c[9], "TOTAL (campo 10)");
                v[JUROS] = Valor(c[10], "JUROS");
                v[ACRESC] = Valor(c[11], "ACRESC");
                v[MULTA] = Valor(c[12], "MULTA");
                v[TOTAL] = Valor(c[13], "TOTAL");
                v[OBS] = Texto(c[14]);
                // Field 14 is the total kept; field 10, when it differs, is noted.
                if (!outroTotal.isNull() && !(outroTotal == v[TOTAL]))
                    r.avisos << QStringLiteral("linha ") + QString::number(l.numero) +
                                    QStringLiteral(": total do campo 10 (") + c[9].trimmed() +
                                    QStringLiteral(") difere do TOTAL gravado, campo 14 (") + c[13].trimmed() +
                                    QLatin1Char(')');
            }
        } catch (const Recusa& e) {
            r.recusas << QStringLiteral("linha ") + QString::number(l.numero) + QStringLiteral(": ") + e.texto;
            continue;
        }
        r.linhas << l;
    }
    return r;
}

QString Identidade(const fb::Value& inscricao, const fb::Value& competencia, const fb::Value& data,
                   const fb::Value& receita, const fb::Value& total) {
    const auto inteiro = [](const fb::Value& v) { return v.isNull() ? QString() : QString::number(v.toInt64()); };
    return QStringList{inteiro(inscricao), competencia.isNull() ? QString() : competencia.toString().trimmed(),
                       data.isNull() ? QString() : data.toDate().toString(QStringLiteral("yyyy-MM-dd")), inteiro(receita),
                       total.isNull() ? QString() : QString::number(total.toDecimal(-2).value)}
        .join(QLatin1Char('|'));
}

}  // namespace importadaes
