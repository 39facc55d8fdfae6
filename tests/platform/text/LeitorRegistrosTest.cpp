// The records of delimited texts by their layout: the cut of a line, each
// value by its form, a last line without its end told by its last field,
// the decoding of each line by what the reading found of it.

#include <gtest/gtest.h>

#include "text/Cp1252.h"
#include "text/LeitorRegistros.h"

#include <QBuffer>

using namespace text;

namespace {

// The bytes of a literal, NULs within it included.
template <size_t N>
QByteArray B(const char (&s)[N]) {
    return QByteArray(s, N - 1);
}

// CODIGO;DATA;HIST;VALOR;TIPO;OBS, OBS optional.
LeiauteRegistros Movimento() {
    LeiauteRegistros l;
    l.aspas = true;
    l.campos = {CampoCodigo(QStringLiteral("CODIGO"), 4),
                CampoData(QStringLiteral("DATA")),
                CampoTexto(QStringLiteral("HIST"), 12),
                CampoNumero(QStringLiteral("VALOR"), 2),
                CampoPalavra(QStringLiteral("TIPO"), {QStringLiteral("Venda"), QStringLiteral("Venda a prazo"),
                                                      QStringLiteral("Compra")}),
                CampoTexto(QStringLiteral("OBS"), 20, true)};
    return l;
}

struct Caso {
    const char* nome;
    QByteArray texto;
    // The records read, each its fields joined by "|".
    QStringList registros;
    // What the refusal of the first refused line holds; empty: none refused.
    const char* recusa;
    // What names a last line without its end left out; empty: none was.
    const char* deixada = "";
};

const Caso kCasos[] = {
    {"linhas_boas", "0001;05/01/2010;PAGTO;100,00;Venda;\r\n0002;06/01/2010;RECTO;1.234,5;compra;nota 3\r\n",
     {"0001|05/01/2010|PAGTO|100,00|Venda|", "0002|06/01/2010|RECTO|1.234,5|compra|nota 3"}, ""},
    {"aspas_com_separador_e_aspas_dobradas", "0001;05/01/2010;\"A;B \"\"C\"\"\";1,00;Venda\n",
     {"0001|05/01/2010|A;B \"C\"|1,00|Venda|"}, ""},
    {"aspas_sem_fechamento_so_recusam_a_linha",
     "0001;05/01/2010;\"PAGTO 3/4 POL;100,00;Venda\n0002;06/01/2010;RECTO;2,00;Venda\n",
     {"0002|06/01/2010|RECTO|2,00|Venda|"}, "linha 1: campo 3 (HIST): aspas sem fechamento"},
    {"opcional_vazio_sem_separador", "0001;05/01/2010;X;1,00;Venda\n", {"0001|05/01/2010|X|1,00|Venda|"}, ""},
    {"opcional_vazio_com_separador", "0001;05/01/2010;X;1,00;Venda;\n", {"0001|05/01/2010|X|1,00|Venda|"}, ""},
    {"um_campo_a_menos", "0001;05/01/2010;X;1,00\n", {}, "linha 1: 4 campo(s), o leiaute pede de 5 a 6"},
    {"campos_a_mais", "0001;05/01/2010;X;1,00;Venda;obs;mais\n", {}, "linha 1: 7 campos, o leiaute pede 6"},
    {"separador_vazio_depois_do_ultimo", "0001;05/01/2010;X;1,00;Venda;obs;\n",
     {"0001|05/01/2010|X|1,00|Venda|obs"}, ""},
    {"ano_de_dois_digitos", "0001;31/12/20;X;1,00;Venda\n", {}, "linha 1: campo 2 (DATA): '31/12/20' não é uma data"},
    {"data_que_nao_existe", "0001;31/02/2020;X;1,00;Venda\n", {}, "campo 2 (DATA)"},
    {"codigo_curto", "001;05/01/2010;X;1,00;Venda\n", {}, "linha 1: campo 1 (CODIGO): '001' não é um código de 4"},
    {"numero_com_ponto_decimal", "0001;05/01/2010;X;1234.56;Venda\n", {}, "campo 4 (VALOR): '1234.56' não é um número"},
    {"numero_com_casas_demais", "0001;05/01/2010;X;1,234;Venda\n", {}, "campo 4 (VALOR)"},
    {"palavra_fora_da_lista", "0001;05/01/2010;X;1,00;Troca\n", {}, "campo 5 (TIPO): 'Troca' não é um de"},
    {"texto_maior_que_a_coluna", "0001;05/01/2010;1234567890123;1,00;Venda\n", {},
     "campo 3 (HIST): texto de 13 caracteres, a coluna guarda até 12"},
    {"vazio_exigido", "0001;05/01/2010; ;1,00;Venda\n", {}, "linha 1: campo 3 (HIST): vazio"},
    {"linhas_em_branco_saltadas", "\r\n  \r\n0001;05/01/2010;X;1,00;Venda\r\n", {"0001|05/01/2010|X|1,00|Venda|"}, ""},
    {"nul", B("0001;05/01/2010;X;1,00;Venda\n0002;05/01\x00/2010;X;1,00;Venda\n"),
     {"0001|05/01/2010|X|1,00|Venda|"}, "linha 2: byte NUL na posição 11"},
    // The last line without its end, by its last field.
    {"sem_fim_texto_inteiro", "0001;05/01/2010;X;1,00;Venda;nota", {"0001|05/01/2010|X|1,00|Venda|nota"}, ""},
    // A last line without its end that cannot be told whole is left out,
    // no refusal: a value cut short, an empty last field, fields left out.
    {"sem_fim_palavra_cortada", "0001;05/01/2010;X;1,00;Com;nota 3\r\n0001;05/01/2010;X;1,00;Com", {},
     "linha 1: campo 5 (TIPO): 'Com' não é um de", "linha 2: campo 5 (TIPO): 'Com' não é um de"},
    {"sem_fim_opcional_deixado_de_fora", "0001;05/01/2010;X;1,00;Compra", {}, "", "linha 1: 5 campo(s) de 6"},
    {"sem_fim_com_separador", "0001;05/01/2010;X;1,00;Venda;", {}, "",
     "linha 1: campo 6 (OBS): vazio, último da linha"},
    {"sem_fim_entre_aspas_sem_o_opcional", "0001;05/01/2010;X;1,00;\"Venda\"", {}, "", "linha 1: 5 campo(s) de 6"},
    {"sem_fim_opcional_entre_aspas", "0001;05/01/2010;X;1,00;Venda;\"nota\"", {"0001|05/01/2010|X|1,00|Venda|nota"},
     ""},
    {"sem_fim_cortada_no_numero", "0001;05/01/2010;X;1,00;Venda\r\n0002;05/01/2010;X;1,0",
     {"0001|05/01/2010|X|1,00|Venda|"}, "", "linha 2: 4 campo(s)"},
    {"sem_fim_cortada_num_campo_do_meio_e_recusada", "0001;05/01/2010;X;1,0x;Venda;nota", {},
     "linha 1: campo 4 (VALOR)"},
};

class LeitorRegistrosCasos : public ::testing::TestWithParam<Caso> {};

TEST_P(LeitorRegistrosCasos, LeOsRegistrosERecusaOQueNaoEDoLeiaute) {
    const Caso& c = GetParam();
    const RegistrosLidos lido = SeparaRegistros(Movimento(), c.texto);
    QStringList registros;
    for (const Registro& r : lido.Registros) registros << r.Campos().join(QLatin1Char('|'));
    EXPECT_EQ(registros, c.registros);
    if (*c.recusa == 0) {
        EXPECT_TRUE(lido.Recusas.isEmpty()) << lido.Recusas.join(QLatin1Char('\n')).toStdString();
    } else {
        ASSERT_FALSE(lido.Recusas.isEmpty());
        EXPECT_TRUE(lido.Recusas.first().contains(QString::fromUtf8(c.recusa)))
            << lido.Recusas.first().toStdString();
    }
    if (*c.deixada == 0) {
        EXPECT_TRUE(lido.Deixada.isEmpty()) << lido.Deixada.toStdString();
    } else {
        EXPECT_TRUE(lido.Deixada.startsWith(QString::fromUtf8(c.deixada))) << lido.Deixada.toStdString();
        EXPECT_TRUE(lido.Avisos.contains(lido.Deixada));
        EXPECT_FALSE(lido.Recusas.contains(lido.Deixada));
    }
    // A last line without its end is named among the closing words.
    if (!c.texto.endsWith('\n'))
        EXPECT_TRUE(lido.Avisos.join(QLatin1Char('\n')).contains(AvisoUltimaLinhaSemFim(int(c.texto.count('\n')) + 1)))
            << lido.Avisos.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, LeitorRegistrosCasos, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// A last line without its end whose last field is of each kind: read when
// its form shows it whole, left out naming the line and field when not, the
// line before it read.
TEST(LeitorRegistros, UltimaLinhaSemFimPeloUltimoCampo) {
    struct Fim {
        CampoRegistro campo;
        const char* valor;
        bool lido;
        // A whole value of the field, for the line before it.
        const char* bom = "12,34";
    };
    const Fim fins[] = {
        {CampoNumero(QStringLiteral("VALOR"), 2), "12,34", true},
        {CampoNumero(QStringLiteral("VALOR"), 2), "12,3", false},
        {CampoNumero(QStringLiteral("VALOR"), 2), "12", false},
        {CampoNumero(QStringLiteral("VALOR"), 2), "\"12,3\"", true},  // closed by its quote
        {CampoNumero(QStringLiteral("QTD"), 0), "12", false, "12"},          // no form tells a whole number whole
        {CampoData(QStringLiteral("DATA")), "31/12/2020", true, "01/01/2020"},
        {CampoData(QStringLiteral("DATA")), "31/12/202", false, "01/01/2020"},
        {CampoCodigo(QStringLiteral("CFOP"), 4), "5102", true, "5102"},
        {CampoCodigo(QStringLiteral("CFOP"), 4), "510", false, "5102"},
        {CampoCodigo(QStringLiteral("INSCRICAO"), 0), "123456", false, "1"},
        {CampoTexto(QStringLiteral("NOME"), 10), "JOSE", true, "X"},
        {CampoTexto(QStringLiteral("NOME"), 10, true), "", false, "X"},  // an empty field proves nothing
        {CampoTexto(QStringLiteral("NOME"), 10), "", false, "X"},
        {CampoPalavra(QStringLiteral("TIPO"), {QStringLiteral("Venda"), QStringLiteral("Venda a prazo")}), "Venda",
         false, "Venda"},
        {CampoPalavra(QStringLiteral("TIPO"), {QStringLiteral("Venda"), QStringLiteral("Venda a prazo")}),
         "Venda a prazo", true, "Venda"},
        {CampoReal(QStringLiteral("MVA")), "33,33333", false, "33,33333"},  // no form tells a floating value whole
        {CampoReal(QStringLiteral("MVA")), "\"33,33333\"", true, "33,33333"},
    };
    for (const Fim& f : fins) {
        LeiauteRegistros l;
        l.aspas = true;
        l.campos = {CampoCodigo(QStringLiteral("N"), 1), f.campo};
        const QByteArray texto = QByteArray("1;") + f.bom + "\r\n1;" + f.valor;
        const RegistrosLidos lido = SeparaRegistros(l, texto);
        SCOPED_TRACE(f.campo.nome.toStdString() + " " + f.valor);
        EXPECT_EQ(lido.Registros.size(), f.lido ? 2 : 1);
        EXPECT_TRUE(lido.Recusas.isEmpty()) << lido.Recusas.join(QLatin1Char('\n')).toStdString();
        if (f.lido) {
            EXPECT_TRUE(lido.Deixada.isEmpty());
            EXPECT_EQ(lido.Registros.last().Texto(1), QString::fromLatin1(f.valor).remove(QLatin1Char('"')));
        } else {
            EXPECT_TRUE(lido.Deixada.startsWith(QStringLiteral("linha 2: campo 2 (") + f.campo.nome))
                << lido.Deixada.toStdString();
            EXPECT_TRUE(lido.Deixada.contains(AvisoUltimaLinhaSemFim(2))) << lido.Deixada.toStdString();
            EXPECT_TRUE(lido.Avisos.contains(lido.Deixada));
        }
    }
}

TEST(LeitorRegistros, ValoresNaFormaBrasileira) {
    struct Numero {
        const char* texto;
        int casas;
        bool valido;
        qint64 valor;
    };
    const Numero numeros[] = {
        {"1.234,5", 2, true, 123450},   {"-0,07", 2, true, -7},   {"12", 2, true, 1200},
        {"142,52", 2, true, 14252},     {"1234.56", 2, false, 0}, {"1.23,4", 2, false, 0},
        {"1,234", 2, false, 0},         {"1,", 2, false, 0},      {",5", 2, false, 0},
        {"999999999999999999", 0, true, 999999999999999999}, {"1999999999999999999", 0, false, 0},
        {"00000000000000000012", 0, true, 12},
    };
    for (const Numero& n : numeros) {
        qint64 v = 0;
        EXPECT_EQ(LeNumeroBr(QString::fromLatin1(n.texto), n.casas, v), n.valido) << n.texto;
        if (n.valido) EXPECT_EQ(v, n.valor) << n.texto;
    }
    EXPECT_TRUE(NumeroInteiroNaForma(u"58,4700", 4));
    EXPECT_FALSE(NumeroInteiroNaForma(u"58,47", 4));
    EXPECT_FALSE(NumeroInteiroNaForma(u"58", 0));
    EXPECT_TRUE(DataInteiraNaForma(u" 29/02/2024 "));
    EXPECT_FALSE(DataInteiraNaForma(u"29/02/2023"));
    EXPECT_FALSE(DataInteiraNaForma(u"1/02/2024"));

    // A number taken from a record is in units of its column's last place.
    const RegistrosLidos lido = SeparaRegistros(Movimento(), "0001;05/01/2010;X;1.234,5;Venda\n");
    ASSERT_EQ(lido.Registros.size(), 1);
    EXPECT_EQ(lido.Registros.first().Numero(3), 123450);
    EXPECT_EQ(lido.Registros.first().Data(1), QDate(2010, 1, 5));

    // A column that takes every value with all its places refuses one short.
    LeiauteRegistros exatas = Movimento();
    exatas.campos[3].casasExatas = true;
    const RegistrosLidos curto = SeparaRegistros(exatas, "0001;05/01/2010;X;142,5;Venda\n");
    ASSERT_EQ(curto.Recusas.size(), 1);
    EXPECT_TRUE(curto.Recusas.first().contains(QStringLiteral("campo 4 (VALOR): '142,5' não tem as 2 casas")));
}

// A column whose decimals follow a point, in a file cut at commas: the point
// is the decimals' and never a thousands' mark.
TEST(LeitorRegistros, NumeroComPontoDecimal) {
    struct Numero {
        const char* texto;
        bool valido;
        qint64 valor;
    };
    const Numero numeros[] = {
        {"12.5", true, 1250}, {"1.234", false, 0}, {"1234.56", true, 123456}, {"-0.07", true, -7}, {"12", true, 1200},
        {"1.2.3", false, 0},  {"1,5", false, 0},   {".5", false, 0},          {"1.", false, 0},
    };
    for (const Numero& n : numeros) {
        qint64 v = 0;
        EXPECT_EQ(LeNumero(QString::fromLatin1(n.texto), QLatin1Char('.'), 2, v), n.valido) << n.texto;
        if (n.valido) EXPECT_EQ(v, n.valor) << n.texto;
    }
    LeiauteRegistros l;
    l.separador = QLatin1Char(',');
    l.campos = {CampoCodigo(QStringLiteral("PRODUTO"), 0), CampoNumero(QStringLiteral("VALOR"), 2)};
    l.campos[1].decimal = QLatin1Char('.');
    const RegistrosLidos lido = SeparaRegistros(l, "7,1234.5\n8,1.234\n9,12.50");
    ASSERT_EQ(lido.Registros.size(), 2);
    EXPECT_EQ(lido.Registros.at(0).Numero(1), 123450);
    EXPECT_EQ(lido.Registros.at(1).Numero(1), 1250);
    ASSERT_EQ(lido.Recusas.size(), 1);
    EXPECT_TRUE(lido.Recusas.first().startsWith(QStringLiteral("linha 2: campo 2 (VALOR): '1.234'")))
        << lido.Recusas.first().toStdString();
}

// Each line decoded by what the reading found of it: a line in UTF-8 among
// lines in the code page, and a character the code page cannot hold.
TEST(LeitorRegistros, CadaLinhaDecodificadaPeloQueELida) {
    QByteArray texto = "0001;05/01/2010;JO\xC3\x83O;1,00;Venda\n";  // UTF-8
    texto += "0002;05/01/2010;JO\xC3O;1,00;Venda\n";                // Windows-1252
    texto += "0003;05/01/2010;\xC5\x81\xC3\xB3\x64\xC5\xBA;1,00;Venda\n";  // "Łódź": Ł and ź outside the code page
    const RegistrosLidos lido = SeparaRegistros(Movimento(), texto);
    ASSERT_EQ(lido.Registros.size(), 2);
    EXPECT_EQ(lido.Registros.at(0).Texto(2), QStringLiteral("JOÃO"));
    EXPECT_EQ(lido.Registros.at(1).Texto(2), QStringLiteral("JOÃO"));
    ASSERT_EQ(lido.Recusas.size(), 1);
    EXPECT_TRUE(lido.Recusas.first().startsWith(QStringLiteral("linha 3: campo 3 (HIST): caractere(s) fora do Windows-1252")))
        << lido.Recusas.first().toStdString();
    EXPECT_TRUE(lido.Avisos.contains(AvisoLinhasUtf8(1)));
}

// A text in UTF-16, with or without its mark, is named as such at its
// first line and not read further.
TEST(LeitorRegistros, Utf16NomeadoENaoLido) {
    const QString linhas = QStringLiteral("0001;05/01/2010;X;1,00;Venda\r\n0002;05/01/2010;Y;1,00;Venda\r\n");
    struct Forma {
        const char* nome;
        QByteArray marca;
        bool be;
        const char* dito;
    };
    const Forma formas[] = {{"le_com_marca", "\xFF\xFE", false, "UTF-16 LE (marca FF FE)"},
                            {"be_com_marca", "\xFE\xFF", true, "UTF-16 BE (marca FE FF)"},
                            {"le_sem_marca", "", false, "UTF-16 LE (sem marca)"},
                            {"be_sem_marca", "", true, "UTF-16 BE (sem marca)"}};
    for (const Forma& f : formas) {
        QByteArray texto = f.marca;
        for (QChar c : linhas) {
            const char a = char(c.unicode() & 0xFF), b = char(c.unicode() >> 8);
            texto += f.be ? QByteArray(1, b) + a : QByteArray(1, a) + b;
        }
        const RegistrosLidos lido = SeparaRegistros(Movimento(), texto);
        EXPECT_TRUE(lido.Registros.isEmpty()) << f.nome;
        ASSERT_EQ(lido.Recusas.size(), 1) << f.nome;
        EXPECT_EQ(lido.Recusas.first(), QStringLiteral("linha 1: o arquivo está codificado em ") +
                                            QString::fromLatin1(f.dito) +
                                            QStringLiteral(", não em Windows-1252 nem UTF-8: grave-o em Windows-1252 ou UTF-8"))
            << f.nome;
        // The reading of lines names it in place of its NULs.
        const TextoLido linhasLidas = SeparaLinhas(texto);
        EXPECT_TRUE(linhasLidas.Relatorio.Utf16()) << f.nome;
        EXPECT_EQ(linhasLidas.Relatorio.Avisos().first(), linhasLidas.Relatorio.RecusaNul()) << f.nome;
        EXPECT_FALSE(linhasLidas.Relatorio.Aviso().contains(QStringLiteral("byte NUL"))) << f.nome;
        // A reader looking at its first line alone names it too.
        EXPECT_EQ(AvisoUtf16DaLinha(linhasLidas.Linhas.first()), linhasLidas.Relatorio.RecusaNul()) << f.nome;
    }
    EXPECT_EQ(AvisoUtf16DaLinha(QByteArray("ab\0c", 4)), QString());
    EXPECT_EQ(AvisoUtf16DaLinha(QByteArray("x")), QString());
    // A text in the code page holding a NUL is no UTF-16.
    const TextoLido comNul = SeparaLinhas(QByteArray("ab\0c\n", 5));
    EXPECT_FALSE(comNul.Relatorio.Utf16());
    EXPECT_EQ(comNul.Relatorio.RecusaNul(), AvisoLinhaComNul(1, 3));
}

// An open quote followed by many good lines: its line refused, every other
// read, each byte looked at a bounded number of times, from a device read in
// blocks.
TEST(LeitorRegistros, AspasAbertasSeguidasDeMuitasLinhasEmUmaPassada) {
    QByteArray texto = "0001;05/01/2010;\"PAGTO FORNECEDOR 3/4 POL;100,00;Venda\r\n";
    for (int i = 0; i < 100000; ++i) texto += "0002;06/01/2010;RECTO;2,00;Venda\r\n";
    QBuffer b(&texto);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    LeitorRegistros leitor(Movimento(), b);
    Registro r;
    int n = 0;
    while (leitor.Proximo(r)) ++n;
    EXPECT_EQ(n, 100000);
    ASSERT_EQ(leitor.Recusas().size(), 1);
    EXPECT_TRUE(leitor.Recusas().first().startsWith(QStringLiteral("linha 1: campo 3 (HIST): aspas sem fechamento")));
    EXPECT_EQ(leitor.PrimeiraRecusa(), 1);
    EXPECT_LE(leitor.Olhados(), 3 * texto.size());
}

TEST(LeitorRegistros, CabecalhoESeparadorBarra) {
    LeiauteRegistros l;
    l.separador = QLatin1Char('|');
    l.cabecalho = 1;
    l.campos = {CampoCodigo(QStringLiteral("A"), 0), CampoTexto(QStringLiteral("B"), 0)};
    const RegistrosLidos lido = SeparaRegistros(l, "A|B\n1|\"x\"\n2|y|\n");
    ASSERT_EQ(lido.Registros.size(), 2);
    // Without quotes in its layout a quote is a character as any.
    EXPECT_EQ(lido.Registros.at(0).Texto(1), QStringLiteral("\"x\""));
    EXPECT_EQ(lido.Registros.at(0).Linha(), 2);
    EXPECT_EQ(lido.Registros.at(1).Texto(1), QStringLiteral("y"));
}

// A layout whose closing optional fields may all be left out.
TEST(LeitorRegistros, MinimoDeCamposDado) {
    LeiauteRegistros l;
    l.minimo = 2;
    l.campos = {CampoTexto(QStringLiteral("A"), 0), CampoTexto(QStringLiteral("B"), 0),
                CampoData(QStringLiteral("C"), true), CampoData(QStringLiteral("D"), true)};
    EXPECT_EQ(l.Minimo(), 2);
    const RegistrosLidos lido = SeparaRegistros(l, "a;b\r\na;b;01/01/2020\r\na\r\n");
    ASSERT_EQ(lido.Registros.size(), 2);
    EXPECT_EQ(lido.Registros.at(0).Campos(), (QStringList{"a", "b", "", ""}));
    ASSERT_EQ(lido.Recusas.size(), 1);
    EXPECT_EQ(lido.Recusas.first(), QStringLiteral("linha 3: 1 campo(s), o leiaute pede de 2 a 4"));
}

TEST(LeitorRegistros, ListaDeImportacoes) {
    ImportacaoDelimitada a;
    a.nome = QStringLiteral("teste: primeira");
    a.linhaBoa = "1";
    RegistraImportacao(a);
    a.linhaBoa = "2";
    RegistraImportacao(a);  // the same name replaces it
    ImportacaoDelimitada b;
    b.nome = QStringLiteral("teste: segunda");
    RegistraImportacao(b);
    QStringList nomes;
    QByteArray linha;
    for (const ImportacaoDelimitada& i : ImportacoesRegistradas())
        if (i.nome.startsWith(QStringLiteral("teste: "))) {
            nomes << i.nome;
            if (i.nome == a.nome) linha = i.linhaBoa;
        }
    EXPECT_EQ(nomes, (QStringList{a.nome, b.nome}));
    EXPECT_EQ(linha, "2");
}

// The refusal of an import's run, as its reading throws it.
struct ErroDaLeitura {
    QString motivo;
    QString texto() const { return QStringLiteral("arquivo recusado: ") + motivo; }
};
struct OutroErro {};

// An import's run: a thrown refusal is the closing words, whatever the
// reading had filled before it thrown away; another exception goes on.
TEST(LeitorRegistros, ImportacaoRecusadaPeloErroDaLeitura) {
    // How far the reading goes: whole, or a refusal once a value is taken.
    enum class Ate { Fim, RecusaDepoisDeUmValor, RecusaLogo };
    const auto le = [](Ate ate) {
        return [ate](const QString& arquivo, ResultadoImportacao& r) {
            if (ate == Ate::RecusaLogo) throw ErroDaLeitura{QStringLiteral("vazio")};
            r.aceito = true;
            r.gravados << arquivo + QStringLiteral("|1");
            if (ate == Ate::RecusaDepoisDeUmValor) throw ErroDaLeitura{QStringLiteral("linha 2")};
            r.mensagem = QStringLiteral("1 registro importado");
        };
    };
    const struct {
        const char* nome;
        Ate ate;
        bool palavrasProprias;
        bool aceito;
        QString mensagem;
        QStringList gravados;
    } casos[] = {
        {"whole", Ate::Fim, false, true, QStringLiteral("1 registro importado"), {QStringLiteral("a.txt|1")}},
        {"refused after a value", Ate::RecusaDepoisDeUmValor, false, false, QStringLiteral("arquivo recusado: linha 2"), {}},
        {"refused at once", Ate::RecusaLogo, false, false, QStringLiteral("arquivo recusado: vazio"), {}},
        {"its own words", Ate::RecusaDepoisDeUmValor, true, false, QStringLiteral("nada importado, linha 2"), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto proprias = [](const ErroDaLeitura& e) { return QStringLiteral("nada importado, ") + e.motivo; };
        const auto importa = c.palavrasProprias ? ImportaRecusando<ErroDaLeitura>(le(c.ate), proprias)
                                                : ImportaRecusando<ErroDaLeitura>(le(c.ate));
        const ResultadoImportacao r = importa(QStringLiteral("a.txt"));
        EXPECT_EQ(r.aceito, c.aceito);
        EXPECT_EQ(r.mensagem, c.mensagem);
        EXPECT_EQ(r.gravados, c.gravados);
    }
    const auto outro = ImportaRecusando<ErroDaLeitura>([](const QString&, ResultadoImportacao&) { throw OutroErro{}; });
    EXPECT_THROW(outro(QStringLiteral("a.txt")), OutroErro);
}

}  // namespace

// A format whose writer puts every separator: a line that lacks its last
// field's separator is a field short, though that field may be empty.
TEST(LeitorRegistros, TodosOsSeparadoresDeUmFormatoQueOsEscreveTodos) {
    const struct {
        const char* nome;
        QByteArray texto;
        bool todos;
        const char* registro;  // nullptr: refused
    } casos[] = {
        {"ultimo_vazio_com_separador", "2|7|40,5|3|\n", true, "2|7|40,5|3|"},
        {"ultimo_escrito", "2|7|40,5|3|12\n", true, "2|7|40,5|3|12"},
        {"um_separador_a_menos", "2|7|40,5|3\n", true, nullptr},
        {"um_separador_a_menos_sem_fim", "2|7|40,5|3\n2|7|40,5|3", true, nullptr},
        {"sem_a_regra_o_ultimo_fica_de_fora", "2|7|40,5|3\n", false, "2|7|40,5|3|"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        LeiauteRegistros l;
        l.separador = QLatin1Char('|');
        l.todosOsSeparadores = c.todos;
        l.campos = {CampoNumero(QStringLiteral("CODIGO"), 0, true), CampoCodigo(QStringLiteral("COD_ITEM"), 0),
                    CampoNumero(QStringLiteral("COM_4"), 4), CampoNumero(QStringLiteral("COM_7"), 4, true),
                    CampoNumero(QStringLiteral("COM_12"), 4, true)};
        const RegistrosLidos lido = SeparaRegistros(l, c.texto);
        if (c.registro) {
            ASSERT_EQ(lido.Registros.size(), 1);
            EXPECT_EQ(lido.Registros[0].Campos().join(QLatin1Char('|')), QLatin1String(c.registro));
            EXPECT_TRUE(lido.Recusas.isEmpty());
        } else {
            EXPECT_TRUE(lido.Registros.isEmpty());
            ASSERT_EQ(lido.Recusas.size(), 1);
            EXPECT_TRUE(lido.Recusas[0].startsWith(QStringLiteral("linha 1: 4 campo(s), o leiaute pede 5")))
                << lido.Recusas[0].toStdString();
            // The same line last and without its end is left out, no refusal.
            if (!c.texto.endsWith('\n'))
                EXPECT_TRUE(lido.Deixada.startsWith(QStringLiteral("linha 2: 4 campo(s), o leiaute pede 5")))
                    << lido.Deixada.toStdString();
        }
    }
}

// The heading lines are handed out as read, each decoded by its own bytes,
// and none of them is a record.
TEST(LeitorRegistros, CabecalhoEntregueComoLido) {
    LeiauteRegistros l;
    l.cabecalho = 2;
    l.campos = {CampoCodigo(QStringLiteral("A"), 0), CampoTexto(QStringLiteral("B"), 0)};
    const RegistrosLidos lido = SeparaRegistros(l, "INSCRI\xC3\x87\xC3\x83O;x\r\nS\xC3O\r\n1;y\r\n");
    EXPECT_EQ(lido.Cabecalho, (QStringList{QString::fromUtf8("INSCRIÇÃO;x"), QString::fromUtf8("SÃO")}));
    ASSERT_EQ(lido.Registros.size(), 1);
    EXPECT_EQ(lido.Registros.at(0).Linha(), 3);
}

// A format of several kinds of record: each line read by the layout of the
// kind its prefix names, its fields counted after the prefix, a last line
// without its end told by its own kind's last field.
TEST(LeitorRegistros, CadaLinhaPeloLeiauteDoSeuTipo) {
    LeiauteRegistros a, b;
    a.campos = {CampoCodigo(QStringLiteral("CODIGO"), 0), CampoTexto(QStringLiteral("NOME"), 5)};
    b.campos = {CampoData(QStringLiteral("DATA")), CampoNumero(QStringLiteral("VALOR"), 2)};
    const QList<TipoRegistro> tipos{{QStringLiteral("A->"), a}, {QStringLiteral("B->"), b}};
    const struct {
        const char* nome;
        QByteArray texto;
        QStringList registros;  // the kind, then the fields, by "|"
        const char* recusa;     // the first refusal; empty: none
        const char* deixada = "";  // the last line left out; empty: none
    } casos[] = {
        {"um_de_cada", "A->1;ANA\r\n\r\nB->01/02/2020;1,50\r\nA->2;BIA\r\n", {"0|1|ANA", "1|01/02/2020|1,50", "0|2|BIA"}, ""},
        {"tipo_desconhecido", "A->1;ANA\r\nC->1;X\r\n", {"0|1|ANA"},
         "linha 2: tipo de registro não previsto: 'C->1', a linha abre com um de: A->, B->"},
        {"campo_contado_depois_do_prefixo", "A->1;JOAQUIM\r\n", {},
         "linha 1: campo 2 (NOME): texto de 7 caracteres, a coluna guarda até 5"},
        {"valor_pelo_leiaute_do_tipo", "B->1;ANA\r\n", {}, "linha 1: campo 1 (DATA): '1' não é uma data"},
        {"campos_pelo_leiaute_do_tipo", "B->01/02/2020\r\n", {}, "linha 1: 1 campo(s), o leiaute pede 2"},
        {"sem_fim_inteira_pelo_seu_tipo", "A->1;ANA\r\nB->01/02/2020;1,50", {"0|1|ANA", "1|01/02/2020|1,50"}, ""},
        {"sem_fim_cortada_pelo_seu_tipo", "A->1;ANA\r\nB->01/02/2020;1,5", {"0|1|ANA"}, "",
         "linha 2: campo 2 (VALOR): '1,5', último da linha, sem as 2 casas decimais"},
        // Part of a prefix alone closing the text may be a prefix cut.
        {"sem_fim_cortada_no_prefixo", "A->1;ANA\r\nB-", {"0|1|ANA"}, "",
         "linha 2: tipo de registro não previsto: 'B-', a linha abre com um de: A->, B->"},
        {"sem_fim_de_prefixo_desconhecido", "A->1;ANA\r\nC->1", {"0|1|ANA"},
         "linha 2: tipo de registro não previsto: 'C->1'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const RegistrosLidos lido = SeparaRegistros(tipos, c.texto);
        QStringList registros;
        for (const Registro& r : lido.Registros)
            registros << QString::number(r.Tipo()) + QLatin1Char('|') + r.Campos().join(QLatin1Char('|'));
        EXPECT_EQ(registros, c.registros);
        if (*c.recusa == 0) {
            EXPECT_TRUE(lido.Recusas.isEmpty()) << lido.Recusas.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_FALSE(lido.Recusas.isEmpty());
            EXPECT_TRUE(lido.Recusas.first().startsWith(QString::fromUtf8(c.recusa))) << lido.Recusas.first().toStdString();
        }
        EXPECT_EQ(lido.Deixada.isEmpty(), *c.deixada == 0);
        if (*c.deixada) EXPECT_TRUE(lido.Deixada.startsWith(QString::fromUtf8(c.deixada))) << lido.Deixada.toStdString();
    }
}

// A format of several kinds of record: each line read by the layout its
// first field names, a line of no kind refused by its printable start, and
// the place of each record's line in the bytes (a mark of UTF-8 no part of
// the first) kept to read it again.
TEST(LeitorRegistros, VariosTiposDeRegistroCadaUmPeloSeuLeiaute) {
    LeiauteRegistros cab;
    cab.separador = QLatin1Char('|');
    cab.campos = {CampoPalavra(QStringLiteral("TIPO"), {QStringLiteral("A")}), CampoData(QStringLiteral("DATA"))};
    LeiauteRegistros item;
    item.separador = QLatin1Char('|');
    item.campos = {CampoPalavra(QStringLiteral("TIPO"), {QStringLiteral("B")}), CampoTexto(QStringLiteral("NOME"), 4),
                   CampoNumero(QStringLiteral("VALOR"), 2)};
    const struct {
        const char* nome;
        QByteArray texto;
        // Each record read: its kind, its line and its fields joined by "|".
        QStringList registros;
        const char* recusa;  // of the first refused line; empty: none
    } casos[] = {
        {"cada_linha_pelo_seu_tipo", "A|05/01/2010\nB|CAFE|1,50\nb|LEITE|2,00\n",
         {"0:1:A|05/01/2010", "1:2:B|CAFE|1,50"}, "linha 3: campo 2 (NOME): texto de 5 caracteres"},
        {"campos_contados_pelo_leiaute_do_tipo", "B|CAFE\nA|05/01/2010|x\n", {},
         "linha 1: 2 campo(s), o leiaute pede 3"},
        {"tipo_nao_previsto", "C|1\nA|05/01/2010\n", {"0:2:A|05/01/2010"},
         "linha 1: campo 1 (TIPO): tipo de registro (C) não previsto, o leiaute tem: A, B"},
        {"linha_sem_separador", "B\n", {}, "linha 1: 1 campo(s), o leiaute pede 3"},
        {"linha_binaria", B("PK\x03\x04|x\n"), {}, "tipo de registro (PK...) não previsto"},
        {"linha_de_bytes_de_controle", B("\x01\x02|x\n"), {}, "tipo de registro (sem texto legível) não previsto"},
        {"tipo_longo", QByteArray(30, 'Z') + "|x\n", {}, "tipo de registro (ZZZZZZZZZZZZZZZZZZZZ...) não previsto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        LeitorRegistros leitor(QList<LeiauteRegistros>{cab, item}, c.texto);
        QStringList lidos;
        Registro r;
        while (leitor.Proximo(r))
            lidos << QString::number(r.Tipo()) + QLatin1Char(':') + QString::number(r.Linha()) + QLatin1Char(':') +
                         r.Campos().join(QLatin1Char('|'));
        EXPECT_EQ(lidos, c.registros);
        if (*c.recusa) {
            ASSERT_FALSE(leitor.Recusas().isEmpty());
            EXPECT_TRUE(leitor.Recusas().first().contains(QString::fromUtf8(c.recusa)))
                << leitor.Recusas().first().toStdString();
        } else {
            EXPECT_TRUE(leitor.Recusas().isEmpty()) << leitor.Recusas().join(" | ").toStdString();
        }
    }

    // The kind of each refused line, -1 where no kind's word opens it.
    {
        LeitorRegistros leitor(QList<LeiauteRegistros>{cab, item}, B("A|31/02/2010\nC|1\nB|CAFE\nB|\0|1,00\nB|CAFE|1,5\n"));
        Registro r;
        while (leitor.Proximo(r)) {
        }
        EXPECT_EQ(leitor.Recusas().size(), 4) << leitor.Recusas().join(" | ").toStdString();
        EXPECT_EQ(leitor.TiposDasRecusas(), (QList<int>{0, -1, 1, -1}));
    }

    // Where each line lies, and how it was decoded.
    const QByteArray texto = "\xEF\xBB\xBF" "A|05/01/2010\r\n\r\nB|CAF\xC3\x89|1,50\r\nB|CH\xC1|2,00";
    LeitorRegistros leitor(QList<LeiauteRegistros>{cab, item}, texto);
    Registro r;
    QStringList linhas;
    while (leitor.Proximo(r))
        linhas << QString::fromLatin1(texto.mid(leitor.InicioDaLinha(), leitor.BytesDaLinha()).toHex()) +
                      (leitor.LinhaUtf8() ? QStringLiteral(" utf8") : QString());
    EXPECT_EQ(linhas, (QStringList{QString::fromLatin1(QByteArray("A|05/01/2010").toHex()),
                                   QString::fromLatin1(QByteArray("B|CAF\xC3\x89|1,50").toHex()) + QStringLiteral(" utf8"),
                                   QString::fromLatin1(QByteArray("B|CH\xC1|2,00").toHex())}));
}

// A format that writes line breaks inside its quoted fields: a record takes
// them up to its bound of lines; a quote open past the bound or to the end
// refuses the record naming the line where the quote opened, and the reading
// goes on after the lines taken into it.
TEST(LeitorRegistros, QuebraDeLinhaEntreAspasAteOLimite) {
    const struct {
        const char* nome;
        QByteArray texto;
        QStringList registros;
        const char* recusa;  // "": none
    } casos[] = {
        {"quebra_dentro_das_aspas", "1;\"RUA\r\nSALA 2\";x\r\n2;B;y\r\n", {"1|RUA\r\nSALA 2|x", "2|B|y"}, ""},
        {"linha_em_branco_e_nota_dentro_das_aspas", "1;\"A\r\n\r\n#B\";x\r\n", {"1|A\r\n\r\n#B|x"}, ""},
        {"aspas_dobradas_na_linha_seguinte", "1;\"A\r\n\"\"B\"\"\";x\r\n", {"1|A\r\n\"B\"|x"}, ""},
        {"tres_linhas_no_limite", "1;\"A\r\nB\r\nC\";x\r\n", {"1|A\r\nB\r\nC|x"}, ""},
        {"alem_do_limite", "1;\"A\r\nB\r\nC\r\nD\";x\r\n2;B;y\r\n", {"2|B|y"},
         "linha 1: campo 2 (NOME): aspas sem fechamento nas 3 linhas"},
        {"aberta_ate_o_fim", "2;B;y\r\n1;\"A\r\nB\r\n", {"2|B|y"},
         "linha 2: campo 2 (NOME): aspas sem fechamento até o fim do arquivo"},
        {"aberta_numa_linha_seguinte_do_registro", "1;\"A\r\nB\";\"C\r\nD\r\nE\r\n", {},
         "linha 2: campo 3 (OBS): aspas sem fechamento"},
        {"nul_dentro_das_aspas", B("1;\"A\r\nB\x00\";x\r\n2;B;y\r\n"), {"2|B|y"}, "linha 1: campo 2 (NOME): aspas sem"},
        {"campo_inteiro_depois_da_quebra_conferido", "1;\"A\r\nBCDEFGHIJK\";x\r\n", {},
         "linha 1: campo 2 (NOME): texto de 13 caracteres"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        LeiauteRegistros l;
        l.aspas = true;
        l.linhasPorRegistro = 3;
        l.campos = {CampoCodigo(QStringLiteral("CODIGO"), 0), CampoTexto(QStringLiteral("NOME"), 12),
                    CampoTexto(QStringLiteral("OBS"), 0)};
        const RegistrosLidos lido = SeparaRegistros(l, c.texto);
        QStringList registros;
        for (const Registro& r : lido.Registros) registros << r.Campos().join(QLatin1Char('|'));
        EXPECT_EQ(registros, c.registros);
        if (*c.recusa == 0) {
            EXPECT_TRUE(lido.Recusas.isEmpty()) << lido.Recusas.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_FALSE(lido.Recusas.isEmpty());
            EXPECT_TRUE(lido.Recusas.first().startsWith(QString::fromUtf8(c.recusa))) << lido.Recusas.first().toStdString();
        }
    }
    // A record of two lines is named by its first.
    const RegistrosLidos lido = SeparaRegistros(
        [] {
            LeiauteRegistros l;
            l.aspas = true;
            l.linhasPorRegistro = 3;
            l.campos = {CampoCodigo(QStringLiteral("CODIGO"), 0), CampoTexto(QStringLiteral("NOME"), 0)};
            return l;
        }(),
        "1;A\r\n2;\"B\r\nC\"\r\n3;D\r\n");
    ASSERT_EQ(lido.Registros.size(), 3);
    EXPECT_EQ(lido.Registros.at(1).Linha(), 2);
    EXPECT_EQ(lido.Registros.at(2).Linha(), 4);
}

// A quote that stays open to the end of a long text, its bound larger than
// the text: one refusal, and each line cut once (the bytes looked at about
// the size of the text), never the record cut again as it grows.
TEST(LeitorRegistros, QuebrasEntreAspasCortadasUmaVez) {
    LeiauteRegistros l;
    l.aspas = true;
    l.linhasPorRegistro = 1000000;
    l.campos = {CampoCodigo(QStringLiteral("CODIGO"), 0), CampoTexto(QStringLiteral("NOME"), 0)};
    QByteArray texto = "1;\"ABRE\r\n";
    for (int i = 0; i < 100000; ++i) texto += "2;UMA LINHA QUALQUER\r\n";
    LeitorRegistros leitor(l, texto);
    Registro r;
    while (leitor.Proximo(r)) {
    }
    EXPECT_EQ(leitor.Lidos(), 0);
    EXPECT_EQ(leitor.Recusas(),
              QStringList{QStringLiteral("linha 1: campo 2 (NOME): aspas sem fechamento até o fim do arquivo")});
    EXPECT_LE(leitor.Olhados(), 3 * texto.size());
}

// Notes, a last field holding the rest of its line, and the kinds of record
// of a format that writes several.
TEST(LeitorRegistros, NotasRestoNoUltimoETiposDeRegistro) {
    LeiauteRegistros notas;
    notas.comentario = QLatin1Char('#');
    notas.restoNoUltimo = true;
    notas.campos = {CampoTexto(QStringLiteral("UF"), 2), CampoTexto(QStringLiteral("ENDERECO"), 0)};
    const RegistrosLidos n = SeparaRegistros(notas, "# UF;ENDERECO\r\n  #x;y\r\nPE;http://a;b=1\r\nPR;c\r\n");
    QStringList lidos;
    for (const Registro& r : n.Registros) lidos << r.Campos().join(QLatin1Char('|'));
    EXPECT_EQ(lidos, (QStringList{"PE|http://a;b=1", "PR|c"}));
    EXPECT_TRUE(n.Recusas.isEmpty());

    LeiauteRegistros vigencia, grupo;
    vigencia.separador = grupo.separador = QLatin1Char('|');
    vigencia.campos = {CampoPalavra(QStringLiteral("TIPO"), {QStringLiteral("0001")}), CampoData(QStringLiteral("INICIO"))};
    grupo.campos = {CampoPalavra(QStringLiteral("TIPO"), {QStringLiteral("0002")}), CampoNumero(QStringLiteral("CODIGO"), 0),
                    CampoNumero(QStringLiteral("MVA"), 2)};
    const QList<LeiauteRegistros> tipos{vigencia, grupo};
    const RegistrosLidos t = SeparaRegistros(
        tipos, "0001|01/01/2020\r\n0002|7|40,5\r\n0003|x\r\n0001|7|40,5\r\n0002|01/01/2020\r\n0002|7|40,5");
    lidos.clear();
    for (const Registro& r : t.Registros) lidos << r.Campos().join(QLatin1Char('|'));
    EXPECT_EQ(lidos, (QStringList{"0001|01/01/2020", "0002|7|40,5"}));
    EXPECT_EQ(t.Recusas,
              (QStringList{QStringLiteral("linha 3: campo 1 (TIPO): tipo de registro (0003) não previsto, o leiaute tem: 0001, 0002"),
                           QStringLiteral("linha 4: 3 campos, o leiaute pede 2"),
                           QStringLiteral("linha 5: 2 campo(s), o leiaute pede 3")}));
    EXPECT_EQ(t.Deixada, QStringLiteral("linha 6: campo 3 (MVA): '40,5', último da linha, sem as 2 casas decimais: "
                                        "pode estar incompleto\n") +
                             AvisoUltimaLinhaSemFim(6) + QStringLiteral("; a linha ficou de fora, as anteriores foram lidas"));
}

// A number field whose format may write its decimals after a point: a
// point with no comma is the comma; with a comma the points are thousands;
// without the rule a point alone is no decimal separator.
TEST(LeitorRegistros, PontoDecimalDeUmFormatoQueOEscreve) {
    const struct {
        const char* campo;
        bool ponto;
        qint64 valor;  // -1: refused
    } casos[] = {
        {"40.00", true, 4000}, {"12.5", true, 1250},     {"1.234,5", true, 123450}, {"7", true, 700},
        {"1.2.3", true, -1},   {"1,2.5", true, -1},      {"40.00", false, -1},      {"1.234,5", false, 123450},
        {"12.555", true, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + (c.ponto ? " com ponto" : " sem ponto"));
        LeiauteRegistros l;
        l.separador = QLatin1Char('|');
        l.campos = {CampoCodigo(QStringLiteral("TIPO"), 1), CampoNumero(QStringLiteral("VALOR"), 2)};
        l.campos[1].pontoDecimal = c.ponto;
        const RegistrosLidos lido = SeparaRegistros(l, QByteArray("1|") + c.campo + "\r\n");
        if (c.valor < 0) {
            EXPECT_TRUE(lido.Registros.isEmpty());
            ASSERT_EQ(lido.Recusas.size(), 1);
            EXPECT_TRUE(lido.Recusas.first().startsWith(QStringLiteral("linha 1: campo 2 (VALOR): ")));
        } else {
            ASSERT_EQ(lido.Registros.size(), 1) << lido.Recusas.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(lido.Registros.first().Numero(1), c.valor);
        }
    }
}

// A separator of two characters: a line is cut at each of them, one of its
// characters alone being a character of its field; a field short, a field
// more, the rest of a line in its last field and a last line without its
// end read as with a separator of one.
TEST(LeitorRegistros, SeparadorDeDoisCaracteres) {
    LeiauteRegistros l;
    l.separador = QLatin1Char('|');
    l.separadorLongo = QStringLiteral("||");
    l.todosOsSeparadores = true;
    l.campos = {CampoTexto(QStringLiteral("NOME"), 10), CampoTexto(QStringLiteral("CARGO"), 0, true)};
    LeiauteRegistros resto = l;
    resto.restoNoUltimo = true;
    LeiauteRegistros aMais = l;
    aMais.camposAMais = true;
    const struct {
        const char* nome;
        const LeiauteRegistros* leiaute;
        QByteArray texto;
        QStringList registros;
        QStringList recusas;
    } casos[] = {
        {"cortada em cada separador", &l, "ANA||Auditora\r\nA|B||C|D\r\nX|||Y\r\nBETO||\r\n",
         {"ANA|Auditora", "A|B|C|D", "X||Y", "BETO|"}, {}},
        {"sem o separador", &l, "ANA||Auditora\r\nSO A LINHA\r\n", {"ANA|Auditora"},
         {"linha 2: 1 campo(s), o leiaute pede 2"}},
        {"um campo a mais", &l, "ANA||Auditora||X\r\n", {}, {"linha 1: 3 campos, o leiaute pede 2"}},
        {"texto maior que a coluna", &l, "ANA MARIA DA||X\r\n", {},
         {"linha 1: campo 1 (NOME): texto de 12 caracteres, a coluna guarda até 10: 'ANA MARIA DA'"}},
        {"o resto no último", &resto, "ANA||Auditora||X|Y\r\n", {"ANA|Auditora||X|Y"}, {}},
        {"campos a mais não lidos", &aMais, "ANA||Auditora||X\r\n", {"ANA|Auditora"}, {}},
        {"última linha sem fim", &l, "ANA||Auditora\r\nBETO||Agen", {"ANA|Auditora", "BETO|Agen"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const RegistrosLidos lido = SeparaRegistros(*c.leiaute, c.texto);
        QStringList registros;
        for (const Registro& r : lido.Registros) registros << r.Campos().join(QLatin1Char('|'));
        EXPECT_EQ(registros, c.registros);
        EXPECT_EQ(lido.Recusas, c.recusas);
    }
}

// A line taken without its opening and closing blanks, a heading told by
// its text, and the lines of kinds a format does not read left out and
// counted, each beside the reading without it.
TEST(LeitorRegistros, LinhaAparadaCabecalhoPeloTextoETiposIgnorados) {
    LeiauteRegistros a;
    a.separador = QLatin1Char('|');
    a.campos = {CampoTexto(QStringLiteral("RESTO"), 0, true), CampoNumero(QStringLiteral("N"), 0),
                CampoTexto(QStringLiteral("NOME"), 0)};
    LeiauteRegistros aparada = a, titulo = a, ignora = a, tudo = a;
    aparada.aparaLinha = true;
    titulo.cabecalhoSeIgual = QStringLiteral("N|NOME");
    ignora.outrosTiposIgnorados = true;
    tudo.aparaLinha = tudo.outrosTiposIgnorados = true;
    const QByteArray texto = "  00001|7|ANA  \r\n00002|8|BETO\r\n";
    const struct {
        const char* nome;
        const LeiauteRegistros* leiaute;
        QByteArray texto;
        QStringList registros;
        int recusas;
        int ignorados;
        int emBranco;
    } casos[] = {
        {"blanks opening a line: no kind's prefix", &a, texto, {}, 2, 0, 0},
        {"the line taken without its blanks", &aparada, texto, {"|7|ANA"}, 1, 0, 0},
        {"the other kinds left out", &ignora, texto, {}, 0, 2, 0},
        {"both", &tudo, texto, {"|7|ANA"}, 0, 1, 0},
        {"a first line of the heading's text", &titulo, " N|NOME \r\n00001|7|ANA\r\n", {"|7|ANA"}, 0, 0, 1},
        {"the heading's text past the first line", &titulo, "00001|7|ANA\r\nN|NOME\r\n", {"|7|ANA"}, 1, 0, 0},
        {"no heading's text", &a, "N|NOME\r\n00001|7|ANA\r\n", {"|7|ANA"}, 1, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QList<TipoRegistro> tipos{{QStringLiteral("00001"), *c.leiaute}};
        LeitorRegistros leitor(tipos, c.texto);
        Registro r;
        QStringList registros;
        while (leitor.Proximo(r)) registros << r.Campos().join(QLatin1Char('|'));
        EXPECT_EQ(registros, c.registros);
        EXPECT_EQ(leitor.Recusas().size(), c.recusas) << leitor.Recusas().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(leitor.Ignorados(), c.ignorados);
        EXPECT_EQ(leitor.EmBranco(), c.emBranco);
    }
}

// The forms a field kind reads beside its plain one, each held by the record
// in its plain form (a code the registers keep as typed as written): a code
// punctuated between its digits, a date of a
// one-digit day or month, a padded text, a word by its first character, a
// number of a floating column of any places; what is no value of them still
// refused.
TEST(LeitorRegistros, FormasQueCadaTipoDeCampoLe) {
    struct Forma {
        CampoRegistro campo;
        const char* valor;
        // The value the record holds; nullptr: refused.
        const char* lido;
    };
    CampoRegistro parecer = CampoPalavra(QStringLiteral("PARECER"), {QStringLiteral("S"), QStringLiteral("N")});
    parecer.primeiraLetra = true;
    CampoRegistro defere = CampoTexto(QStringLiteral("DEFERE"), 1);
    defere.primeiraLetra = true;
    const Forma formas[] = {
        {CampoCodigoPontuado(QStringLiteral("CNPJ"), 14), "11.222.333/0001-81", "11222333000181"},
        {CampoCodigoPontuado(QStringLiteral("CNPJ"), 14), "11222333000181", "11222333000181"},
        {CampoCodigoPontuado(QStringLiteral("IE"), 0), "29.000.030-0", "290000300"},
        {CampoCodigoPontuado(QStringLiteral("IE"), 0), " 29 000 030 0 ", "290000300"},
        {CampoCodigoPontuado(QStringLiteral("IE"), 0), "29.000.03O-0", nullptr},  // a letter O
        {CampoCodigoPontuado(QStringLiteral("IE"), 0), "29..000,030", nullptr},
        {CampoCodigoPontuado(QStringLiteral("IE"), 0), "-290", nullptr},
        {CampoCodigoPontuado(QStringLiteral("CNPJ"), 14), "11.222.333/0001-8", nullptr},
        {CampoCodigo(QStringLiteral("CNPJ"), 14), "11.222.333/0001-81", nullptr},  // without the rule
        // An NCM or a CEST as typed: its punctuation kept, a letter or a
        // second code refused, no more than its column holds.
        {CampoCodigoComoEscrito(QStringLiteral("NCM"), 20), "0901.21.00", "0901.21.00"},
        {CampoCodigoComoEscrito(QStringLiteral("CEST"), 20), "17.096.00", "17.096.00"},
        {CampoCodigoComoEscrito(QStringLiteral("NCM"), 20), "2201", "2201"},
        // As many digits as the column holds, past what a number would.
        {CampoCodigoComoEscrito(QStringLiteral("NCM"), 20), "99999999999999999999", "99999999999999999999"},
        {CampoCodigoComoEscrito(QStringLiteral("NCM"), 20), "999999999999999999999", nullptr},
        {CampoCodigoComoEscrito(QStringLiteral("NCM"), 20), "0901.2l.00", nullptr},
        {CampoCodigoComoEscrito(QStringLiteral("NCM"), 20), "2201, 2202", nullptr},
        {CampoCodigoComoEscrito(QStringLiteral("NCM"), 8), "0901.21.00", nullptr},
        {CampoCodigoComoEscrito(QStringLiteral("NCM"), 20), "VER ANEXO", nullptr},
        // The NCMs an annex lists: codes between commas or semicolons.
        {CampoCodigosComoEscritos(QStringLiteral("NCM_ANEXO1"), 1000), "2201.10.00, 2202,2203", "2201.10.00, 2202,2203"},
        {CampoCodigosComoEscritos(QStringLiteral("NCM_ANEXO1"), 1000), "0901.21.00", "0901.21.00"},
        {CampoCodigosComoEscritos(QStringLiteral("NCM_ANEXO1"), 1000), "2201,,2202", nullptr},
        {CampoCodigosComoEscritos(QStringLiteral("NCM_ANEXO1"), 1000), "2201, ", nullptr},
        {CampoCodigosComoEscritos(QStringLiteral("NCM_ANEXO1"), 1000), "2201 e 2202", nullptr},
        {CampoCodigosComoEscritos(QStringLiteral("NCM_ANEXO1"), 9), "2201, 2202", nullptr},
        {CampoDataLivre(QStringLiteral("DATA")), "1/2/2020", "01/02/2020"},
        {CampoDataLivre(QStringLiteral("DATA")), "01/12/2020", "01/12/2020"},
        {CampoDataLivre(QStringLiteral("DATA")), "1/2/20", nullptr},
        {CampoDataLivre(QStringLiteral("DATA")), "31/2/2020", nullptr},
        {CampoDataLivre(QStringLiteral("DATA")), "1/123/2020", nullptr},
        {CampoData(QStringLiteral("DATA")), "1/2/2020", nullptr},  // without the rule
        {CampoTextoAparado(QStringLiteral("BANDEIRA"), 20), "VISA                                              ", "VISA"},
        {CampoTextoAparado(QStringLiteral("UF"), 2), "GO ", "GO"},
        {CampoTextoAparado(QStringLiteral("UF"), 2), "GOI", nullptr},
        {CampoTexto(QStringLiteral("UF"), 2), "GO ", nullptr},  // without the rule
        {parecer, "NAO", "N"},
        {parecer, "sim", "S"},
        {parecer, "N", "N"},
        {parecer, "TALVEZ", nullptr},
        {defere, "NAO", "N"},
        {defere, "S", "S"},
        {CampoTexto(QStringLiteral("DEFERE"), 1), "NAO", nullptr},
        {CampoPalavra(QStringLiteral("PARECER"), {QStringLiteral("S"), QStringLiteral("N")}), "NAO", nullptr},
        // A word is compared and stored without its blanks.
        {CampoPalavra(QStringLiteral("UF"), {QStringLiteral("GO"), QStringLiteral("TO")}), " GO  ", "GO"},
        {CampoReal(QStringLiteral("MVA")), "33,33333", "33,33333"},
        {CampoReal(QStringLiteral("MVA")), "0,123456789012345678901", "0,123456789012345678901"},
        {CampoReal(QStringLiteral("MVA")), "1.234,5", "1.234,5"},
        {CampoReal(QStringLiteral("MVA")), "33,3x", nullptr},
        {CampoNumero(QStringLiteral("MVA"), 4), "33,33333", nullptr},  // a fixed column
    };
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.campo.nome.toStdString() + " '" + f.valor + "'");
        LeiauteRegistros l;
        l.campos = {f.campo, CampoTexto(QStringLiteral("FIM"), 3)};
        const RegistrosLidos lido = SeparaRegistros(l, QByteArray(f.valor) + ";FIM\r\n");
        if (f.lido) {
            ASSERT_EQ(lido.Registros.size(), 1) << lido.Recusas.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(lido.Registros.first().Texto(0), QString::fromLatin1(f.lido));
        } else {
            EXPECT_TRUE(lido.Registros.isEmpty());
            ASSERT_EQ(lido.Recusas.size(), 1);
            EXPECT_TRUE(lido.Recusas.first().startsWith(QStringLiteral("linha 1: campo 1 (") + f.campo.nome))
                << lido.Recusas.first().toStdString();
        }
    }
}

// A floating column's value whole at the places it is written with, and
// rounded to the places of the column when asked for them.
TEST(LeitorRegistros, NumeroDeColunaFlutuante) {
    LeiauteRegistros l;
    l.campos = {CampoReal(QStringLiteral("MVA"))};
    l.campos[0].casas = 2;
    const RegistrosLidos lido = SeparaRegistros(l, "33,33333\r\n-1.234,565\r\n12\r\n0,1234567890123456789\r\n");
    ASSERT_EQ(lido.Registros.size(), 4) << lido.Recusas.join(QLatin1Char('\n')).toStdString();
    const struct {
        qint64 escrito;
        int casas;
        qint64 emDuasCasas;
    } esperados[] = {{3333333, 5, 3333}, {-1234565, 3, -123457}, {12, 0, 1200}, {123456789012345678, 18, 12}};
    for (int i = 0; i < 4; ++i) {
        int casas = -1;
        EXPECT_EQ(lido.Registros.at(i).NumeroEscrito(0, casas), esperados[i].escrito) << i;
        EXPECT_EQ(casas, esperados[i].casas) << i;
        EXPECT_EQ(lido.Registros.at(i).Numero(0), esperados[i].emDuasCasas) << i;
    }
}

// A format whose lines without the separator of a pair are no records of
// it: such a line is skipped and counted, never refused; a last one without
// its end may be a pair cut, and is named.
TEST(LeitorRegistros, LinhasCurtasDeUmFormatoQueAsSalta) {
    LeiauteRegistros l;
    l.separadorLongo = QStringLiteral("<-->");
    l.restoNoUltimo = true;
    l.minimo = 2;
    l.curtasIgnoradas = true;
    l.campos = {CampoTexto(QStringLiteral("TEXTO"), 0, true), CampoTexto(QStringLiteral("SUBSTITUTO"), 0, true)};
    LeitorRegistros leitor(l, QByteArray("A<-->B\r\nUMA NOTA\r\nC<-->\r\nD<"));
    Registro r;
    QStringList lidos;
    while (leitor.Proximo(r)) lidos << r.Campos().join(QLatin1Char('|'));
    EXPECT_EQ(lidos, (QStringList{"A|B", "C|"}));
    EXPECT_TRUE(leitor.Recusas().isEmpty()) << leitor.Recusas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(leitor.Ignorados(), 1);
    EXPECT_TRUE(leitor.Deixada().startsWith(QStringLiteral("linha 4: 1 campo(s)"))) << leitor.Deixada().toStdString();

    // Without the rule the short line is refused.
    l.curtasIgnoradas = false;
    const RegistrosLidos recusado = SeparaRegistros(l, "A<-->B\r\nUMA NOTA\r\n");
    ASSERT_EQ(recusado.Recusas.size(), 1);
    EXPECT_TRUE(recusado.Recusas.first().startsWith(QStringLiteral("linha 2: 1 campo(s)")));
}
