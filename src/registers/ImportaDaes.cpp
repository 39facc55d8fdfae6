// The DAE text layouts read and checked line by line, without a database.

#include "registers/ImportaDaes.h"

#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "text/Citacao.h"
#include "text/LeitorLinhas.h"

#include <QDate>
#include <QLatin1String>
#include <charconv>
#include <QVarLengthArray>

namespace importadaes {

namespace {

const char* const kNomes[NumeroColunas] = {"CODDAE",     "INSCRICAO", "TIPO_DAE", "COD_AGENTE_ARREC", "COMPETENCIA",
                                           "REFERENCIA", "DATA",      "CODRECEITA", "VALOR_PRINC",   "JUROS",
                                           "ACRESC",     "MULTA",     "TOTAL",    "OBS"};

// A refusal of one field, with its caption.
struct Recusa {
    QString texto;
};

fb::Value Texto(QStringView t) {
    if (t.trimmed().isEmpty()) return fb::Value();
    return fb::Value(fb::Value::Storage(t.toString()));
}

inline bool Digito(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Whether every character of t is one of the digits 0 to 9.
bool Digitos(QStringView t) {
    for (QChar c : t)
        if (!Digito(c)) return false;
    return true;
}

// The number the digits of t (at most 18) write.
int64_t Numero(QStringView t) {
    int64_t n = 0;
    for (QChar c : t) n = n * 10 + (c.unicode() - u'0');
    return n;
}

// A whole number: an optional minus and one to 18 digits.
fb::Value Inteiro(QStringView t, const char* campo, bool exigido = false) {
    const QStringView v = t.trimmed();
    if (v.isEmpty()) {
        if (exigido) throw Recusa{QLatin1String(campo) + QStringLiteral(" vazio")};
        return fb::Value();
    }
    const bool negativo = v.front() == QLatin1Char('-');
    const QStringView digitos = negativo ? v.mid(1) : v;
    if (digitos.isEmpty() || digitos.size() > 18 || !Digitos(digitos))
        throw Recusa{QLatin1String(campo) + QStringLiteral(" não é um número inteiro: '") + text::Cita(t) + QLatin1Char('\'')};
    const int64_t n = Numero(digitos);
    return fb::Value(fb::Value::Storage(negativo ? -n : n));
}

fb::Value Valor(QStringView t, const char* campo) {
    if (t.trimmed().isEmpty()) return fb::Value();
    const std::optional<fb::Decimal> d = Rotinasgerais::ValorDigitado(t, 2);
    if (!d)
        throw Recusa{QLatin1String(campo) + QStringLiteral(" não é um valor (decimal com vírgula): '") + text::Cita(t) +
                     QLatin1Char('\'')};
    return fb::Value(fb::Value::Storage(*d));
}

// dd/mm/yyyy, a real date.
fb::Value Data(QStringView t, const char* campo) {
    const QStringView v = t.trimmed();
    if (v.isEmpty()) return fb::Value();
    const bool forma = v.size() == 10 && v[2] == QLatin1Char('/') && v[5] == QLatin1Char('/') && Digitos(v.first(2)) &&
                       Digitos(v.sliced(3, 2)) && Digitos(v.sliced(6));
    const QDate d = forma ? QDate(int(Numero(v.sliced(6))), int(Numero(v.sliced(3, 2))), int(Numero(v.first(2)))) : QDate();
    if (!d.isValid())
        throw Recusa{QLatin1String(campo) + QStringLiteral(" não é uma data dd/mm/aaaa: '") + text::Cita(t) + QLatin1Char('\'')};
    return fb::Value(fb::Value::Storage(d));
}

// yyyy/mm, a month from 01 to 12.
fb::Value Competencia(QStringView t) {
    const QStringView v = t.trimmed();
    if (v.isEmpty()) return fb::Value();
    const bool forma = v.size() == 7 && v[4] == QLatin1Char('/') && Digitos(v.first(4)) && Digitos(v.sliced(5)) &&
                       ((v[5] == QLatin1Char('0') && v[6] != QLatin1Char('0')) ||
                        (v[5] == QLatin1Char('1') && v[6] <= QLatin1Char('2')));
    if (!forma) throw Recusa{QStringLiteral("COMPETENCIA não está na forma aaaa/mm: '") + text::Cita(t) + QLatin1Char('\'')};
    return fb::Value(fb::Value::Storage(v.toString()));
}

// A last line cut short: its text names the line.
struct Cortada {
    QString texto;
};

// Whether an amount ends in a decimal comma and two digits.
bool DuasCasas(QStringView t) {
    return t.size() >= 3 && t[t.size() - 3] == QLatin1Char(',') && Digito(t[t.size() - 2]) && Digito(t.back());
}

// Whether the last field of a line is closed: by a ";" after it, or by its
// closing quote when it opens with one.
bool CampoFechado(QStringView linha) {
    const QStringView ultimo = linha.sliced(linha.lastIndexOf(QLatin1Char(';')) + 1).trimmed();
    return ultimo.isEmpty() ||
           (ultimo.size() >= 2 && ultimo.front() == QLatin1Char('"') && ultimo.back() == QLatin1Char('"'));
}

QStringView SemAspas(QStringView campo) {
    if (campo.size() >= 2 && campo.startsWith(QLatin1Char('"')) && campo.endsWith(QLatin1Char('"')))
        return campo.sliced(1, campo.size() - 2);
    return campo;
}

// The fields of a line, as pieces of it.
using Pedacos = QVarLengthArray<QStringView, 16>;
Pedacos Pedacos_(QStringView linha) {
    Pedacos campos;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < linha.size(); ++i) {
        if (linha[i] != QLatin1Char(';')) continue;
        campos.append(SemAspas(linha.sliced(inicio, i - inicio)));
        inicio = i + 1;
    }
    if (inicio < linha.size()) campos.append(SemAspas(linha.sliced(inicio)));
    return campos;
}

}  // namespace

const char* NomeColuna(int coluna) { return coluna >= 0 && coluna < NumeroColunas ? kNomes[coluna] : ""; }

QStringList Campos(const QString& linha) {
    QStringList campos;
    for (QStringView c : Pedacos_(linha)) campos << c.toString();
    return campos;
}

Leitura Le(const QStringList& linhasArquivo, Leiaute leiaute, const QString& inscricao, int ultimaSemFim) {
    Leitura r;
    const int minimo = leiaute == Leiaute::Site ? 4 : 15;
    for (int n = 0; n < linhasArquivo.size(); ++n) {
        const QStringView texto(linhasArquivo[n]);
        // A NUL would go into a text field (REFERENCIA, OBS) as it stands.
        if (const QString nul = Rotinasgerais::LinhaComNul(n + 1, texto); !nul.isEmpty()) {
            r.recusas << nul;
            continue;
        }
        if (texto.trimmed().isEmpty()) {
            ++r.vazias;
            continue;
        }
        const Pedacos c = Pedacos_(texto);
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
                // The amount closing a line without its end may have been
                // cut in its cents ("4.321,9" of "4.321,99") and still read
                // as an amount: it is whole only with its two decimals.
                if (l.numero == ultimaSemFim && c.size() == 4 && !CampoFechado(texto) &&
                    !DuasCasas(c[3].trimmed()) && !c[3].trimmed().isEmpty())
                    throw Cortada{text::AvisoUltimaLinhaSemFim(l.numero) + QStringLiteral(" (o VALOR '") +
                                  text::Cita(c[3]) + QStringLiteral("', último campo, não tem as 2 casas decimais)")};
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
                                    QStringLiteral(": total do campo 10 (") + c[9].trimmed().toString() +
                                    QStringLiteral(") difere do TOTAL gravado, campo 14 (") + c[13].trimmed().toString() +
                                    QLatin1Char(')');
            }
        } catch (const Recusa& e) {
            QString t = QStringLiteral("linha ") + QString::number(l.numero) + QStringLiteral(": ") + e.texto;
            // A last line without its end that fails a check may have been cut.
            if (l.numero == ultimaSemFim) t += QLatin1Char('\n') + text::AvisoUltimaLinhaSemFim(l.numero);
            r.recusas << t;
            continue;
        } catch (const Cortada& e) {
            r.recusas << e.texto;
            continue;
        }
        r.linhas << l;
    }
    return r;
}

QString Identidade(const fb::Value& inscricao, const fb::Value& competencia, const fb::Value& data,
                   const fb::Value& receita, const fb::Value& total) {
    // Written straight into one text: one key is made for every line of a
    // file and every stored DAE.
    QString r;
    r.reserve(48);
    char algarismos[24];
    const auto numero = [&](int64_t n) {
        const auto fim = std::to_chars(algarismos, algarismos + sizeof algarismos, n).ptr;
        r += QLatin1String(algarismos, fim - algarismos);
    };
    if (!inscricao.isNull()) numero(inscricao.toInt64());
    r += QLatin1Char('|');
    if (!competencia.isNull()) r += competencia.toString().trimmed();
    r += QLatin1Char('|');
    if (!data.isNull()) {
        const QDate d = data.toDate();
        int ano = 0, mes = 0, dia = 0;
        d.getDate(&ano, &mes, &dia);
        if (d.isValid() && ano >= 1 && ano <= 9999) {
            // yyyy-MM-dd, each part zero-filled.
            const char texto[] = {char('0' + ano / 1000),     char('0' + ano / 100 % 10), char('0' + ano / 10 % 10),
                                  char('0' + ano % 10),       '-',
                                  char('0' + mes / 10),       char('0' + mes % 10),       '-',
                                  char('0' + dia / 10),       char('0' + dia % 10)};
            r += QLatin1String(texto, sizeof texto);
        } else {
            r += d.toString(QStringLiteral("yyyy-MM-dd"));
        }
    }
    r += QLatin1Char('|');
    if (!receita.isNull()) numero(receita.toInt64());
    r += QLatin1Char('|');
    if (!total.isNull()) numero(total.toDecimal(-2).value);
    return r;
}

}  // namespace importadaes
