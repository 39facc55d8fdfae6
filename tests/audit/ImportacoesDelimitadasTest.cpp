// Every import of a delimited file of the programs, found in the record
// reading's own list, run through one table of files built in its layout
// from the good line it gives and from the kinds of its fields: a whole line
// is read, a last line cut short is left out naming its line (and its field
// when the line holds it) with the lines before it stored, the forms each
// kind of field reads (punctuated codes, short dates, padded texts, floating
// numbers of any places, fields after the layout's) are stored as the plain
// ones (a code kept as typed as written), and nothing is stored cut or
// decoded wrong in silence.

#include <gtest/gtest.h>

#include "text/Cp1252.h"
#include "text/LeitorRegistros.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

using namespace text;

namespace {

QByteArray Fim() { return QByteArrayLiteral("\r\n"); }

struct Arquivo {
    const char* nome;
    QByteArray conteudo;
    // The line each refusal must name (0: the file is taken).
    int linhaRecusada = 0;
    // The field it must name too, from 0 (-1: the line alone).
    int campo = -1;
    // What the refusal must hold beside the line.
    QString trecho;
    // When taken: the values it stores, in order.
    QStringList gravados;
    // When taken: a text cut in a last line without its end may be stored
    // only with the line named.
    bool textoCortado = false;
    // A last line without its end that cannot be told whole: the file taken,
    // the lines before it stored (gravados), the line left out and named
    // (linhaDeixada, campo the field it names, -1: the line alone).
    int linhaDeixada = 0;
    // When taken: every row stored but the last is the good one (a value
    // read whole that the good line does not write).
    bool soOPrimeiroIgual = false;
    // When taken: a text the last row stored holds (a value kept as
    // written).
    QString guardado;
};

// Whether the form of a field, closing a last line without its end, tells
// it whole.
bool FormaDizInteiro(const LeiauteRegistros& l, qsizetype k) {
    const CampoRegistro& c = l.campos.at(k);
    switch (c.tipo) {
    case TipoCampo::Texto:
    case TipoCampo::Data:
        return true;
    case TipoCampo::Numero:
        return c.casas > 0 && !c.flutuante;
    case TipoCampo::Codigo:
        return c.largura > 0;
    case TipoCampo::Palavra:
        return true;
    }
    return false;
}

// The fields of a line at its separator, of one character or more.
QList<QByteArray> Campos(const QByteArray& linha, const QByteArray& sep) {
    QList<QByteArray> campos;
    qsizetype de = 0;
    for (qsizetype i; (i = linha.indexOf(sep, de)) >= 0; de = i + sep.size()) campos << linha.mid(de, i - de);
    campos << linha.mid(de);
    return campos;
}

// A value cut by its last character (a number by its last digit).
QByteArray Cortado(const QByteArray& v) { return v.left(v.size() - 1); }

// A code of digits as it may be typed, a point, a slash and a hyphen among
// them ("11222333000181" as "11.222333/0001-81"); what opens the field
// before its digits (a kind's prefix) kept as it is. letra: a letter in
// place of its point.
QByteArray Pontuado(const QByteArray& v, bool letra = false) {
    QByteArray t = v.trimmed();
    qsizetype d = t.size();
    while (d > 0 && t.at(d - 1) >= '0' && t.at(d - 1) <= '9') --d;
    const QByteArray prefixo = t.left(d);
    t = t.mid(d);
    if (t.size() >= 2) t.insert(1, letra ? 'A' : '.');
    if (t.size() >= 5) t.insert(4, '/');
    if (t.size() >= 8) t.insert(t.size() - 1, "- ");
    return prefixo + t;
}

// A dd/mm/yyyy date with the zeros opening its day and month left out.
QByteArray SemZeros(const QByteArray& v) {
    QList<QByteArray> p = v.trimmed().split('/');
    for (qsizetype i = 0; i + 1 < p.size(); ++i)
        if (p[i].size() == 2 && p[i].startsWith('0')) p[i] = p[i].mid(1);
    return p.join('/');
}

QList<Arquivo> Casos(const ImportacaoDelimitada& imp) {
    const LeiauteRegistros& l = imp.leiaute;
    const QByteArray sep = l.separadorLongo.isEmpty() ? QByteArray(1, char(l.separador.unicode()))
                                                      : Cp1252::encode(l.separadorLongo);
    const QByteArray boa = imp.linhaBoa;
    const QList<QByteArray> campos = Campos(boa, sep);
    const qsizetype n = l.campos.size();
    // The line the records start at.
    const int primeira = int(imp.cabecalho.count('\n')) + 1;
    const QByteArray cab = imp.cabecalho;
    const auto junta = [&](qsizetype ate) {
        QByteArray t;
        for (qsizetype k = 0; k < ate; ++k) t += (k ? sep : QByteArray()) + campos.at(k);
        return t;
    };
    QList<Arquivo> casos;
    {
        Arquivo a{"linhas boas", cab + boa + Fim() + boa + Fim()};
        a.gravados = {imp.gravadoBom, imp.gravadoBom};
        casos << a;
    }
    {
        Arquivo a{"última linha inteira sem fim", cab + boa + Fim() + boa};
        if (campos.size() < n) {
            a.gravados = {imp.gravadoBom};
            a.linhaDeixada = primeira + 1;  // fields left out tell nothing
        } else if (FormaDizInteiro(l, n - 1) && !campos.at(n - 1).trimmed().isEmpty()) {
            a.gravados = {imp.gravadoBom, imp.gravadoBom};
        } else {
            a.gravados = {imp.gravadoBom};
            a.linhaDeixada = primeira + 1;
            a.campo = int(n - 1);
        }
        casos << a;
    }
    if (l.campos.constLast().opcional) {
        // An empty last field after its separator proves nothing.
        Arquivo a{"última linha sem fim de último campo vazio", cab + boa + Fim() + junta(n - 1) + sep};
        a.gravados = {imp.gravadoBom};
        a.linhaDeixada = primeira + 1;
        a.campo = int(n - 1);
        casos << a;
    }
    // A last line cut inside the last field of each kind.
    for (TipoCampo tipo : {TipoCampo::Numero, TipoCampo::Data, TipoCampo::Codigo, TipoCampo::Palavra, TipoCampo::Texto}) {
        qsizetype k = -1;
        for (qsizetype i = 0; i < n; ++i)
            if (l.campos.at(i).tipo == tipo && !campos.at(i).isEmpty()) k = i;
        if (k < 0) continue;
        Arquivo a{"última linha cortada num campo", cab + boa + Fim() + junta(k) + (k ? sep : QByteArray()) +
                                                       Cortado(campos.at(k))};
        a.nome = tipo == TipoCampo::Numero   ? "cortada num número"
                 : tipo == TipoCampo::Data   ? "cortada numa data"
                 : tipo == TipoCampo::Codigo ? "cortada num código"
                 : tipo == TipoCampo::Palavra ? "cortada numa palavra"
                                             : "cortada num texto";
        // The line is left out, named by the field that ends it when it is
        // the layout's last (by the line alone when fields are missing).
        a.gravados = {imp.gravadoBom};
        a.linhaDeixada = primeira + 1;
        const bool vazio = Cortado(campos.at(k)).trimmed().isEmpty();
        if (k == n - 1 && (tipo != TipoCampo::Texto || vazio)) a.campo = int(k);
        if (tipo == TipoCampo::Texto && k == n - 1 && !vazio) {
            // Nothing tells a text whole: it may be taken, its line named.
            a.linhaDeixada = 0;
            a.textoCortado = true;
        }
        casos << a;
    }
    if (l.campos.constLast().opcional) {
        Arquivo com{"último campo opcional vazio com separador", cab + boa + Fim() + junta(n - 1) + sep + Fim()};
        Arquivo sem{"último campo opcional vazio sem separador", cab + boa + Fim() + junta(n - 1) + Fim()};
        com.gravados = sem.gravados = {imp.gravadoBom};  // the second checked by its count below
        // A format written with every separator: a line without its last
        // one is a field short, or no record of a format that skips those.
        if (l.curtasIgnoradas && n - 1 < l.Minimo()) {
            sem.nome = "linha curta saltada";
        } else if (l.todosOsSeparadores) {
            sem.gravados.clear();
            sem.linhaRecusada = primeira + 1;
            sem.trecho = QStringLiteral("campo(s), o leiaute pede");
        }
        casos << com << sem;
    }
    {
        Arquivo a{"um campo a menos", cab + boa + Fim() + junta(l.Minimo() - 1) + Fim() + boa + Fim()};
        if (l.curtasIgnoradas) {
            // A format whose short lines are no records of it skips them.
            a.gravados = {imp.gravadoBom, imp.gravadoBom};
        } else {
            a.linhaRecusada = primeira + 1;
            a.trecho = QStringLiteral("campo(s), o leiaute pede");
        }
        casos << a;
    }
    if (l.aspas) {
        // A quote opened in the first field and never closed, then many good
        // lines: the reading ends it at its line.
        QByteArray t = cab + '"' + boa + Fim();
        t.reserve(t.size() + 100000 * (boa.size() + 2));
        for (int i = 0; i < 100000; ++i) t += boa + Fim();
        Arquivo a{"aspas sem fechamento e 100000 linhas boas", t};
        a.linhaRecusada = primeira;
        a.trecho = QStringLiteral("aspas sem fechamento");
        casos << a;
    }
    // The forms each kind of field reads beside its plain one, from the good
    // line: the same rows stored; what is no value of them refused.
    for (qsizetype k = 0; k < std::min<qsizetype>(n, campos.size()); ++k) {
        const CampoRegistro& c = l.campos.at(k);
        const QByteArray v = campos.at(k);
        if (v.trimmed().isEmpty()) continue;
        const auto com = [&](const QByteArray& valor) {
            QList<QByteArray> t = campos;
            t[k] = valor;
            return cab + boa + Fim() + t.join(sep) + Fim();
        };
        if (c.tipo == TipoCampo::Codigo && c.pontuado && c.comoEscrito) {
            // A code the registers keep as typed: stored with its points.
            Arquivo a{"código como escrito", com(Pontuado(v))};
            a.gravados = {imp.gravadoBom, imp.gravadoBom};
            a.soOPrimeiroIgual = true;
            a.guardado = Cp1252::decode(Pontuado(v));
            casos << a;
        } else if (c.tipo == TipoCampo::Codigo && c.pontuado) {
            Arquivo a{"código pontuado", com(Pontuado(v))};
            a.gravados = {imp.gravadoBom, imp.gravadoBom};
            casos << a;
        }
        if (c.tipo == TipoCampo::Codigo && c.pontuado) {
            if (Pontuado(v, true) != Pontuado(v)) {
                Arquivo letra{"código pontuado com uma letra", com(Pontuado(v, true))};
                letra.linhaRecusada = primeira + 1;
                letra.campo = int(k);
                casos << letra;
            }
        }
        if (c.tipo == TipoCampo::Codigo && c.varios) {
            // Several codes, a comma or a semicolon (where it separates no
            // field) between them; one of them cut to nothing refused.
            const QByteArray entre = sep == ";" ? QByteArray(", ") : QByteArray("; ");
            const QByteArray lista = v.trimmed() + ", " + Pontuado(v) + entre + v.trimmed();
            Arquivo a{"vários códigos", com(lista)};
            a.gravados = {imp.gravadoBom, imp.gravadoBom};
            a.soOPrimeiroIgual = true;
            a.guardado = Cp1252::decode(lista);
            Arquivo vazio{"vários códigos com um vazio", com(v.trimmed() + ",," + v.trimmed())};
            vazio.linhaRecusada = primeira + 1;
            vazio.campo = int(k);
            casos << a << vazio;
        }
        if (c.tipo == TipoCampo::Data && c.diaMesCurtos) {
            Arquivo a{"data d/m/aaaa", com(SemZeros(v))};
            a.gravados = {imp.gravadoBom, imp.gravadoBom};
            Arquivo ano{"data de ano de dois dígitos", com(v.trimmed().left(6) + v.trimmed().right(2))};
            ano.linhaRecusada = primeira + 1;
            ano.campo = int(k);
            casos << a << ano;
        }
        if (c.tipo == TipoCampo::Texto && c.aparado && !v.startsWith('"')) {
            Arquivo a{"texto entre brancos", com(" " + v + QByteArray(50, ' '))};
            a.gravados = {imp.gravadoBom, imp.gravadoBom};
            casos << a;
        }
        if (c.tipo == TipoCampo::Palavra && !c.primeiraLetra && !v.trimmed().isEmpty() && !v.startsWith('"')) {
            Arquivo a{"palavra entre brancos", com(" " + v.trimmed() + QByteArray(3, ' '))};
            a.gravados = {imp.gravadoBom, imp.gravadoBom};
            casos << a;
        }
        if (c.tipo == TipoCampo::Palavra && c.primeiraLetra && v.trimmed().size() == 1) {
            Arquivo a{"palavra pela primeira letra", com(v.trimmed() + "XYZ")};
            a.gravados = {imp.gravadoBom, imp.gravadoBom};
            casos << a;
        }
        if (c.tipo == TipoCampo::Numero && c.flutuante) {
            const bool virgula = v.contains(',') || v.contains('.');
            Arquivo a{"número de coluna flutuante de 10 casas a mais", com(v + (virgula ? "0000000001" : ",0000000001"))};
            a.gravados = {imp.gravadoBom, imp.gravadoBom};
            a.soOPrimeiroIgual = true;
            casos << a;
        }
    }
    if (l.camposAMais && !l.restoNoUltimo && campos.size() == n) {
        Arquivo a{"campos além dos do leiaute", cab + boa + sep + "EXTRA" + sep + "9" + Fim() + boa + Fim()};
        a.gravados = {imp.gravadoBom, imp.gravadoBom};
        casos << a;
    }
    {
        QByteArray nul = boa;
        nul.insert(1, '\0');
        Arquivo a{"NUL", cab + boa + Fim() + nul + Fim()};
        a.linhaRecusada = primeira + 1;
        a.trecho = QStringLiteral("byte NUL na posição 2");
        casos << a;
    }
    {
        // Every line in UTF-8 but one, in the code page, that is not UTF-8.
        const QByteArray utf8 = Cp1252::decode(boa).toUtf8();
        Arquivo a{"UTF-8 com uma linha que não é UTF-8", cab + utf8 + Fim() + boa + Fim() + utf8 + Fim()};
        a.gravados = {imp.gravadoBom, imp.gravadoBom, imp.gravadoBom};
        casos << a;
    }
    {
        // The text of the first text field (or the first field) of 5 MB.
        qsizetype k = 0;
        for (qsizetype i = 0; i < n; ++i)
            if (l.campos.at(i).tipo == TipoCampo::Texto && l.campos.at(i).largura > 0) {
                k = i;
                break;
            }
        QList<QByteArray> grande = campos;
        grande[k] = QByteArray(5 * 1024 * 1024, 'A');
        Arquivo a{"5 MB", cab + boa + Fim() + grande.join(sep) + Fim()};
        a.linhaRecusada = primeira + 1;
        a.campo = int(k);
        casos << a;
    }
    {
        Arquivo a{"PNG", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0\0\0\x01\0\x08\x02\0\0\0\x90wS\xde", 33)};
        a.linhaRecusada = -1;  // some line, which ever the layout finds first
        casos << a;
    }
    {
        // UTF-16 LE behind its mark.
        const QString texto = Cp1252::decode(cab + boa + Fim() + boa + Fim());
        QByteArray t("\xFF\xFE");
        for (QChar c : texto) t += QByteArray(1, char(c.unicode() & 0xFF)) + char(c.unicode() >> 8);
        Arquivo a{"UTF-16", t};
        a.linhaRecusada = 1;
        a.trecho = QStringLiteral("codificado em UTF-16 LE (marca FF FE)");
        casos << a;
    }
    return casos;
}

TEST(ImportacoesDelimitadas, CadaImportacaoDaListaPassaPelosMesmosCasos) {
    const QList<ImportacaoDelimitada> importacoes = ImportacoesRegistradas();
    QStringList nomes;
    for (const ImportacaoDelimitada& i : importacoes) nomes << i.nome;
    // The imports this program's libraries put in the list as they load.
    for (const char* esperada : {"caixa: importa CSV", "municípios: importa TXT"})
        EXPECT_TRUE(nomes.contains(QString::fromUtf8(esperada))) << esperada;
    for (const char* esperada :
         {"DAEs: importa txt/csv com todos os campos da tabela", "DAEs: importa o que o cadastro exporta",
          "Miraduto: planilha SEFAZ de entradas",
          "Miraduto: planilha SEFAZ de saídas", "Miraduto: chaves de acesso da SEFAZ",
          "conjuntos de MVA para reuso: importa CSV", "vendas mensais: importa TXT", "grupos de MVA: importa CSV",
          "subgrupos de MVA: importa CSV", "itens de MVA: importa CSV", "subitens de MVA: importa CSV",
          "totais mensais de vendas: importa TXT", "CFOPs da auditoria: importa TXT",
          "conversões de CFOP: importa TXT", "inventário: importa TXT", "TEF: importa TXT",
          "inventário: lista de contagem",
          "infrações da SEFAZ: importa TXT", "motivos de indeferimento: importa TXT",
          "motivos de cancelamento: importa CSV", "empresa da auditoria: importa TXT",
          "Miraduto: importa TXT brevanton", "transferência de MVA: registro 0001",
          "transferência de MVA: registro 0002", "transferência de MVA: registro 0003",
          "transferência de MVA: registro 0004", "transferência de MVA: registro 0005",
          "transferência de MVA: registro 0006", "transferência de MVA: registro 0007",
          "tabelas do Simples Nacional: obtém TXT, registro 0001", "tabelas do Simples Nacional: obtém TXT, registro 0002",
          "tabelas do Simples Nacional: obtém TXT, registro 0003", "tabelas do Simples Nacional: obtém TXT, registro 0004",
          "tabelas do Simples Nacional: importa CSV, registro 0001",
          "tabelas do Simples Nacional: importa CSV, registro 0002",
          "tabelas do Simples Nacional: importa CSV, registro 0003", "tabelas do Simples Nacional: importa GRADE",
          "atividades da empresa: importa TXT", "divisórias dos anexos: importa TXT", "NCMs a antecipar: importa TXT",
          "ítens da nota de entrada: importa TXT", "NCM: lista de posições", "NCM: seções e capítulos", "municípios das auditorias: AA_010CAD_MUNIC.txt",
          "assinaturas padrão dos relatórios: importa TXT", "ítens de MVA da aplicação: importa CSV",
          "órgãos: importa CSV", "órgãos: importa TXT", "órgãos: preenche tabela de ORGAOS.txt",
          "DANFE: tabela de serviços NFC-e", "pareceres padrão: importa registros", "Pranchelo: dados da página PHP",
          "VORN: lista de substituição de textos", "NCM: tabelas em texto, registro 00001",
          "NCM: tabelas em texto, registro 00007", "NCM: CSV antigo, registro 0001", "NCM: CSV antigo, registro 00006",
          "NCM: export/importa completo, registro 00001", "NCM: export/importa completo, registro 00007",
          "NCM: lista de seções", "NCM: tabela unificada", "Zelmonte: tabela NCM unificada"})
        EXPECT_TRUE(nomes.contains(QString::fromUtf8(esperada))) << esperada;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath(QStringLiteral("importa.txt"));
    // The imports each case of a form was run on.
    QMap<QByteArray, QStringList> porCaso;
    for (const ImportacaoDelimitada& imp : importacoes) {
        ASSERT_TRUE(imp.importa) << imp.nome.toStdString();
        for (const Arquivo& c : Casos(imp)) {
            porCaso[c.nome] << imp.nome;
            SCOPED_TRACE(imp.nome.toStdString() + ": " + c.nome);
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(c.conteudo), c.conteudo.size());
            f.close();
            const ResultadoImportacao r = imp.importa(caminho);
            const std::string mensagem = r.mensagem.left(600).toStdString();
            if (c.linhaRecusada == 0) {
                ASSERT_TRUE(r.aceito) << mensagem;
                if (c.textoCortado) {
                    ASSERT_EQ(r.gravados.size(), 2) << mensagem;
                    EXPECT_EQ(r.gravados.first(), imp.gravadoBom);
                    EXPECT_TRUE(r.mensagem.contains(AvisoUltimaLinhaSemFim(int(imp.cabecalho.count('\n')) + 2))) << mensagem;
                } else if (QByteArray(c.nome).startsWith("último campo opcional")) {
                    ASSERT_EQ(r.gravados.size(), 2) << mensagem;
                    EXPECT_EQ(r.gravados.first(), imp.gravadoBom);
                } else if (c.soOPrimeiroIgual) {
                    ASSERT_EQ(r.gravados.size(), c.gravados.size()) << mensagem;
                    EXPECT_EQ(r.gravados.first(), imp.gravadoBom);
                    if (!c.guardado.isEmpty())
                        EXPECT_TRUE(r.gravados.last().contains(c.guardado))
                            << r.gravados.last().toStdString() << " / " << c.guardado.toStdString();
                } else {
                    EXPECT_EQ(r.gravados, c.gravados) << mensagem;
                }
                // A last line without its end is said in the closing words.
                if (!c.conteudo.endsWith('\n'))
                    EXPECT_TRUE(r.mensagem.contains(QStringLiteral("última linha sem fim de linha"))) << mensagem;
                if (c.linhaDeixada > 0) {
                    QString linha = QStringLiteral("linha ") + QString::number(c.linhaDeixada) + QStringLiteral(": ");
                    if (c.campo >= 0)
                        linha += QStringLiteral("campo ") + QString::number(c.campo + 1) + QStringLiteral(" (") +
                                 imp.leiaute.campos.at(c.campo).nome + QLatin1Char(')');
                    EXPECT_TRUE(r.mensagem.contains(linha)) << mensagem << " / " << linha.toStdString();
                    EXPECT_TRUE(r.mensagem.contains(QStringLiteral("a linha ficou de fora"))) << mensagem;
                }
                continue;
            }
            // An import refuses the file, or takes its whole lines alone.
            for (const QString& g : r.gravados) EXPECT_EQ(g, imp.gravadoBom) << mensagem;
            EXPECT_LT(r.mensagem.size(), 4000) << "a value quoted whole";
            if (c.linhaRecusada > 0) {
                QString linha = QStringLiteral("linha ") + QString::number(c.linhaRecusada) + QStringLiteral(": ");
                if (c.campo >= 0)
                    linha += QStringLiteral("campo ") + QString::number(c.campo + 1) + QStringLiteral(" (") +
                             imp.leiaute.campos.at(c.campo).nome + QLatin1Char(')');
                EXPECT_TRUE(r.mensagem.contains(linha)) << mensagem << " / " << linha.toStdString();
            } else {
                EXPECT_TRUE(r.mensagem.contains(QStringLiteral("linha "))) << mensagem;
            }
            if (!c.trecho.isEmpty()) EXPECT_TRUE(r.mensagem.contains(c.trecho)) << mensagem;
        }
    }
    // The forms their imports read, each run on them by the field kinds of
    // their layouts.
    const struct {
        const char* caso;
        std::vector<const char*> importacoes;
    } formas[] = {
        {"código pontuado", {"Miraduto: importa TXT brevanton", "empresa da auditoria: importa TXT"}},
        // An NCM, a CEST and the NCMs of an annex item: codes kept as typed,
        // so that one cut closing a last line without its end leaves it out.
        {"código como escrito",
         {"transferência de MVA: registro 0004", "transferência de MVA: registro 0006",
          "transferência de MVA: registro 0007", "NCMs a antecipar: importa TXT"}},
        {"vários códigos", {"transferência de MVA: registro 0004"}},
        {"data d/m/aaaa",
         {"Miraduto: importa TXT brevanton", "transferência de MVA: registro 0001", "atividades da empresa: importa TXT",
          "NCMs a antecipar: importa TXT", "tabelas do Simples Nacional: obtém TXT, registro 0001"}},
        {"texto entre brancos", {"TEF: importa TXT"}},
        {"palavra entre brancos", {"municípios: importa TXT"}},
        {"número de coluna flutuante de 10 casas a mais",
         {"subitens de MVA: importa CSV", "transferência de MVA: registro 0005"}},
        {"campos além dos do leiaute",
         {"Miraduto: importa TXT brevanton", "ítens da nota de entrada: importa TXT", "conversões de CFOP: importa TXT",
          "infrações da SEFAZ: importa TXT", "tabelas do Simples Nacional: importa CSV, registro 0001",
          "atividades da empresa: importa TXT", "subitens de MVA: importa CSV"}},
        {"linha curta saltada", {"VORN: lista de substituição de textos"}},
    };
    for (const auto& f : formas)
        for (const char* i : f.importacoes)
            EXPECT_TRUE(porCaso.value(f.caso).contains(QString::fromUtf8(i))) << f.caso << ": " << i;
}

}  // namespace
