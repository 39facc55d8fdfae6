// The DAE text layouts read and checked line by line, without a database.

#include "registers/ImportaDaes.h"

#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "text/Citacao.h"
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"

#include <QDate>
#include <QLatin1String>
#include <charconv>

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

// The fields of both layouts, each taken by its form by the record reading:
// the whole numbers and the amounts (two places, a decimal comma) in the
// Brazilian form, the dates dd/mm/yyyy; the competence is a text of seven
// characters whose form (yyyy/mm) is checked here.
const text::LeiauteRegistros& LeiauteDe(Leiaute leiaute) {
    using text::CampoData, text::CampoNumero, text::CampoTexto;
    static const text::LeiauteRegistros site = [] {
        text::LeiauteRegistros l;
        l.aspas = true;
        l.camposAMais = true;
        l.campos = {CampoData(QStringLiteral("DATA"), true), CampoNumero(QStringLiteral("CODRECEITA"), 0, true),
                    CampoTexto(QStringLiteral("COMPETENCIA"), 0, true), CampoNumero(QStringLiteral("VALOR"), 2)};
        return l;
    }();
    static const text::LeiauteRegistros completo = [] {
        text::LeiauteRegistros l;
        l.aspas = true;
        l.camposAMais = true;
        l.campos = {CampoNumero(QStringLiteral("CODDAE"), 0),
                    CampoNumero(QStringLiteral("INSCRICAO"), 0, true),
                    CampoTexto(QStringLiteral("TIPO_DAE"), 0, true),
                    CampoNumero(QStringLiteral("COD_AGENTE_ARREC"), 0, true),
                    CampoTexto(QStringLiteral("COMPETENCIA"), 0, true),
                    CampoTexto(QStringLiteral("REFERENCIA"), 0, true),
                    CampoData(QStringLiteral("DATA"), true),
                    CampoNumero(QStringLiteral("CODRECEITA"), 0, true),
                    CampoNumero(QStringLiteral("VALOR_PRINC"), 2, true),
                    CampoNumero(QStringLiteral("TOTAL (campo 10)"), 2, true),
                    CampoNumero(QStringLiteral("JUROS"), 2, true),
                    CampoNumero(QStringLiteral("ACRESC"), 2, true),
                    CampoNumero(QStringLiteral("MULTA"), 2, true),
                    CampoNumero(QStringLiteral("TOTAL"), 2, true),
                    CampoTexto(QStringLiteral("OBS"), 0, true)};
        return l;
    }();
    static const text::LeiauteRegistros exportado = [] {
        text::LeiauteRegistros l;
        l.aspas = true;
        l.cabecalho = 1;
        for (const QString& c : ColunasExportadas()) {
            if (c == QLatin1String("CODDAE"))
                l.campos << CampoNumero(c, 0);
            else if (c == QLatin1String("DATA"))
                l.campos << CampoData(c, true);
            else if (c == QLatin1String("VALOR_PRINC") || c == QLatin1String("JUROS") || c == QLatin1String("ACRESC") ||
                     c == QLatin1String("MULTA") || c == QLatin1String("TOTAL"))
                l.campos << CampoNumero(c, 2, true);
            else if (c == QLatin1String("CODIGO") || c == QLatin1String("ACATADO") || c == QLatin1String("INSCRICAO") ||
                     c == QLatin1String("CODRECEITA") || c == QLatin1String("COD_AGENTE_ARREC"))
                l.campos << CampoNumero(c, 0, true);
            else
                l.campos << CampoTexto(c, 0, true);
        }
        return l;
    }();
    switch (leiaute) {
    case Leiaute::Site: return site;
    case Leiaute::Completo: return completo;
    case Leiaute::Exportado: break;
    }
    return exportado;
}

// The field of a column of the exports' layout.
int CampoExportado(const char* coluna) { return int(ColunasExportadas().indexOf(QLatin1String(coluna))); }

// A field the record reading took as a whole number; NULL when empty.
fb::Value Inteiro(const text::Registro& r, int i) {
    if (r.Vazio(i)) return fb::Value();
    return fb::Value(fb::Value::Storage(int64_t(r.Numero(i))));
}

// An amount of two places the record reading took; NULL when empty.
fb::Value Valor(const text::Registro& r, int i) {
    if (r.Vazio(i)) return fb::Value();
    return fb::Value(fb::Value::Storage(fb::Decimal{r.Numero(i), -2}));
}

fb::Value Data(const text::Registro& r, int i) {
    if (r.Vazio(i)) return fb::Value();
    return fb::Value(fb::Value::Storage(r.Data(i)));
}

// yyyy/mm, a month from 01 to 12: "campo K (COMPETENCIA)" when it is not.
fb::Value Competencia(const text::Registro& r, int i) {
    const QStringView v = QStringView(r.Texto(i)).trimmed();
    if (v.isEmpty()) return fb::Value();
    const auto digitos = [](QStringView t) {
        for (QChar c : t)
            if (!Digito(c)) return false;
        return true;
    };
    const bool forma = v.size() == 7 && v[4] == QLatin1Char('/') && digitos(v.first(4)) && digitos(v.sliced(5)) &&
                       ((v[5] == QLatin1Char('0') && v[6] != QLatin1Char('0')) ||
                        (v[5] == QLatin1Char('1') && v[6] <= QLatin1Char('2')));
    if (!forma)
        throw Recusa{QStringLiteral("campo ") + QString::number(i + 1) + QStringLiteral(" (COMPETENCIA): '") +
                     text::Cita(r.Texto(i)) + QStringLiteral("' não está na forma aaaa/mm")};
    return fb::Value(fb::Value::Storage(v.toString()));
}

// The values of one record of the layout; Recusa when a value the reading
// took is none of its column.
LinhaDae Valores(const text::Registro& c, Leiaute leiaute, const QString& inscricao, QStringList& avisos) {
    LinhaDae l;
    l.numero = c.Linha();
    fb::Value* v = l.valores;
    if (leiaute == Leiaute::Site) {
        v[DATA] = Data(c, 0);
        v[CODRECEITA] = Inteiro(c, 1);
        v[COMPETENCIA] = Competencia(c, 2);
        v[REFERENCIA] = v[COMPETENCIA];
        v[VALOR_PRINC] = Valor(c, 3);
        v[TOTAL] = v[VALOR_PRINC];
        v[CODDAE] = fb::Value(fb::Value::Storage(int64_t(999)));
        qint64 n = 0;
        if (!text::LeNumeroBr(inscricao, 0, n) || inscricao.trimmed().isEmpty())
            throw Recusa{QStringLiteral("INSCRICAO do estabelecimento não é um número inteiro: '") + text::Cita(inscricao) +
                         QLatin1Char('\'')};
        v[INSCRICAO] = fb::Value(fb::Value::Storage(int64_t(n)));
        v[OBS] = fb::Value(fb::Value::Storage(QStringLiteral("texto tratado do importado do Site SEFAZ")));
        return l;
    }
    if (leiaute == Leiaute::Exportado) {
        const auto k = CampoExportado;
        v[CODDAE] = Inteiro(c, k("CODDAE"));
        v[INSCRICAO] = Inteiro(c, k("INSCRICAO"));
        v[TIPO_DAE] = Texto(QStringView(c.Texto(k("TIPO_DAE"))).trimmed().left(1));
        v[COD_AGENTE_ARREC] = Inteiro(c, k("COD_AGENTE_ARREC"));
        v[COMPETENCIA] = Competencia(c, k("COMPETENCIA"));
        v[REFERENCIA] = Texto(c.Texto(k("REFERENCIA")));
        v[DATA] = Data(c, k("DATA"));
        v[CODRECEITA] = Inteiro(c, k("CODRECEITA"));
        v[VALOR_PRINC] = Valor(c, k("VALOR_PRINC"));
        v[JUROS] = Valor(c, k("JUROS"));
        v[ACRESC] = Valor(c, k("ACRESC"));
        v[MULTA] = Valor(c, k("MULTA"));
        v[TOTAL] = Valor(c, k("TOTAL"));
        v[OBS] = Texto(c.Texto(k("OBS")));
        return l;
    }
    v[CODDAE] = Inteiro(c, 0);
    v[INSCRICAO] = Inteiro(c, 1);
    v[TIPO_DAE] = Texto(QStringView(c.Texto(2)).trimmed().left(1));
    v[COD_AGENTE_ARREC] = Inteiro(c, 3);
    v[COMPETENCIA] = Competencia(c, 4);
    v[REFERENCIA] = Texto(c.Texto(5));
    v[DATA] = Data(c, 6);
    v[CODRECEITA] = Inteiro(c, 7);
    v[VALOR_PRINC] = Valor(c, 8);
    const fb::Value outroTotal = Valor(c, 9);
    v[JUROS] = Valor(c, 10);
    v[ACRESC] = Valor(c, 11);
    v[MULTA] = Valor(c, 12);
    v[TOTAL] = Valor(c, 13);
    v[OBS] = Texto(c.Texto(14));
    // Field 14 is the total kept; field 10, when it differs, is noted.
    if (!outroTotal.isNull() && !(outroTotal == v[TOTAL]))
        avisos << QStringLiteral("linha ") + QString::number(l.numero) + QStringLiteral(": total do campo 10 (") +
                      c.Texto(9).trimmed() + QStringLiteral(") difere do TOTAL gravado, campo 14 (") +
                      c.Texto(13).trimmed() + QLatin1Char(')');
    return l;
}

// The row a line fills, its columns joined by "|" (a NULL empty).
QString Gravado(const LinhaDae& l) {
    QStringList t;
    for (const fb::Value& v : l.valores) t << (v.isNull() ? QString() : v.toString());
    return t.join(QLatin1Char('|'));
}

// The all-fields import as its window runs it, before anything is
// written (a refused line refuses the file); the register's exports too.
text::ResultadoImportacao ImportaTodosOsCampos(const QString& arquivo) {
    text::ResultadoImportacao r;
    Leitura lida;
    QString erro;
    if (!LeArquivo(arquivo, Leiaute::Completo, QString(), lida, &erro)) {
        r.mensagem = QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser lido: ") + erro;
        return r;
    }
    if (!lida.recusas.isEmpty()) {
        r.mensagem = QStringLiteral("arquivo [") + arquivo + QStringLiteral("] recusado, nenhum DAE foi importado:\n") +
                     lida.recusas.join(QLatin1Char('\n'));
        return r;
    }
    r.aceito = !lida.linhas.isEmpty();
    r.mensagem = QStringLiteral("arquivo [") + arquivo + QStringLiteral("]: ") + QString::number(lida.linhas.size()) +
                 QStringLiteral(" DAE(s) importado(s)");
    for (const QString& a : std::as_const(lida.avisos)) r.mensagem += QLatin1Char('\n') + a;
    for (const LinhaDae& l : std::as_const(lida.linhas)) r.gravados << Gravado(l);
    return r;
}

// The all-fields import in the list of imports of delimited files: its
// reading and checks, as the register runs them before anything is
// written (a refused line refuses the file).
const bool kImportacao = text::RegistraImportacao({
    .nome = QStringLiteral("DAEs: importa txt/csv com todos os campos da tabela"),
    .leiaute = LeiauteDe(Leiaute::Completo),
    .linhaBoa = "7001;240000011;I;3;2015/01;012015;01/02/2015;2175;100,00;101,00;1,00;;;101,00;PAGO NA AG\xCANCIA",
    .gravadoBom = QStringLiteral("7001|240000011|I|3|2015/01|012015|01/02/2015|2175|100|1|||101|PAGO NA AGÊNCIA"),
    .importa = ImportaTodosOsCampos,
});

// The register's own exports read back by the all-fields import, in the
// list too: a heading of the grid's columns, a line of them.
const bool kImportacaoExportada = text::RegistraImportacao({
    .nome = QStringLiteral("DAEs: importa o que o cadastro exporta"),
    .leiaute = LeiauteDe(Leiaute::Exportado),
    .cabecalho = ColunasExportadas().join(QLatin1Char(';')).toLatin1() + "\r\n",
    .linhaBoa = "12;2015;1;240000011;I;2015/01;012015;01/02/2015;2175;ICMS NORMAL;100,00;7001;3;BANCO;1,00;;;"
                "101,00;PAGO NA AG\xCANCIA",
    .gravadoBom = QStringLiteral("7001|240000011|I|3|2015/01|012015|01/02/2015|2175|100|1|||101|PAGO NA AGÊNCIA"),
    .importa = ImportaTodosOsCampos,
});

}  // namespace

const char* NomeColuna(int coluna) { return coluna >= 0 && coluna < NumeroColunas ? kNomes[coluna] : ""; }

const QStringList& ColunasExportadas() {
    static const QStringList c = {
        QStringLiteral("CODIGO"),      QStringLiteral("ANO_COMPET"),       QStringLiteral("ACATADO"),
        QStringLiteral("INSCRICAO"),   QStringLiteral("TIPO_DAE"),         QStringLiteral("COMPETENCIA"),
        QStringLiteral("REFERENCIA"),  QStringLiteral("DATA"),             QStringLiteral("CODRECEITA"),
        QStringLiteral("DESCRICAO"),   QStringLiteral("VALOR_PRINC"),      QStringLiteral("CODDAE"),
        QStringLiteral("COD_AGENTE_ARREC"), QStringLiteral("DESCR_AGENTE_ARREC"), QStringLiteral("JUROS"),
        QStringLiteral("ACRESC"),      QStringLiteral("MULTA"),            QStringLiteral("TOTAL"),
        QStringLiteral("OBS")};
    return c;
}

Leiaute LeiauteDoArquivo(QStringView primeiraLinha) {
    QString t = primeiraLinha.toString();
    t.remove(QLatin1Char('"')).remove(QLatin1Char(' '));
    return t.trimmed().compare(ColunasExportadas().join(QLatin1Char(';')), Qt::CaseInsensitive) == 0 ? Leiaute::Exportado
                                                                                                    : Leiaute::Completo;
}

namespace {

// An all-fields text read by the exports' layout when it opens with their
// heading, by its own otherwise; leiaute says which.
text::RegistrosLidos LeTodosOsCampos(const QByteArray& conteudo, Leiaute& leiaute) {
    text::RegistrosLidos lido = text::SeparaRegistros(LeiauteDe(Leiaute::Exportado), conteudo);
    leiaute = lido.Cabecalho.isEmpty() ? Leiaute::Completo : LeiauteDoArquivo(lido.Cabecalho.first());
    if (leiaute == Leiaute::Exportado) return lido;
    return text::SeparaRegistros(LeiauteDe(Leiaute::Completo), conteudo);
}

}  // namespace

Leitura Le(const text::RegistrosLidos& lido, Leiaute leiaute, const QString& inscricao) {
    Leitura r;
    QList<std::pair<int, QString>> recusas;
    for (const text::Registro& registro : lido.Registros) {
        try {
            r.linhas << Valores(registro, leiaute, inscricao, r.avisos);
        } catch (const Recusa& e) {
            QString t = QStringLiteral("linha ") + QString::number(registro.Linha()) + QStringLiteral(": ") + e.texto;
            // A last line without its end that fails a check may have been cut.
            if (registro.Linha() == lido.Relatorio.UltimaSemFim())
                t += QLatin1Char('\n') + text::AvisoUltimaLinhaSemFim(registro.Linha());
            recusas << std::pair{registro.Linha(), t};
        }
    }
    // The reading's refusals ("linha N: ...") and the values' in the order
    // of their lines.
    qsizetype k = 0;
    for (const QString& t : lido.Recusas) {
        const int linha = QStringView(t).sliced(6).split(QLatin1Char(':')).value(0).toInt();
        while (k < recusas.size() && recusas.at(k).first < linha) r.recusas << recusas.at(k++).second;
        r.recusas << t;
    }
    while (k < recusas.size()) r.recusas << recusas.at(k++).second;
    // What the reading found besides its refusals: a last line without its
    // end read all the same, the lines written in UTF-8.
    for (const QString& a : lido.Avisos)
        if (!lido.Recusas.contains(a)) r.avisos << a;
    r.vazias = lido.Relatorio.LinhasEmBranco();
    return r;
}

Leitura Le(const QByteArray& conteudo, Leiaute leiaute, const QString& inscricao) {
    const text::RegistrosLidos lido =
        leiaute == Leiaute::Completo ? LeTodosOsCampos(conteudo, leiaute) : text::SeparaRegistros(LeiauteDe(leiaute), conteudo);
    Leitura r = Le(lido, leiaute, inscricao);
    r.leiaute = leiaute;
    return r;
}

bool LeArquivo(const QString& arquivo, Leiaute leiaute, const QString& inscricao, Leitura& leitura, QString* erro) {
    text::RegistrosLidos lido;
    if (leiaute == Leiaute::Completo) {
        // Read whole, for the heading of the register's exports when the
        // file opens with it.
        const std::optional<QByteArray> bytes = text::LeArquivoInteiro(arquivo, erro);
        if (!bytes) return false;
        lido = LeTodosOsCampos(*bytes, leiaute);
    } else if (!text::LeArquivoRegistros(arquivo, LeiauteDe(leiaute), lido, erro)) {
        return false;
    }
    leitura = Le(lido, leiaute, inscricao);
    leitura.relatorio = lido.Relatorio;
    leitura.leiaute = leiaute;
    return true;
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
