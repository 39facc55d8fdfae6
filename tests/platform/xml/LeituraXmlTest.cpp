// The XML layer: bytes in every encoding a note arrives in come out as the
// same texts and nodes; a DOCTYPE's entities are never resolved.
#include "xml/LeituraXml.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The array ends at the first zero byte, so this serves only texts without one; UTF-16 input needs
// the function below.
QByteArray Bytes(const char* s) { return QByteArray(s); }

// Builds little-endian UTF-16: the mark FF FE, then each code unit with its low byte first. For
// example ç (U+00E7) becomes E7 00 and the euro sign (U+20AC) becomes AC 20.
QByteArray Utf16LeComMarca(const QString& s) {
    QByteArray r("\xFF\xFE", 2);
    for (const QChar c : s) {
        r.append(char(c.unicode() & 0xFF));
        r.append(char(c.unicode() >> 8));
    }
    return r;
}

// One document, the text its element must give, and whether the load must warn while still
// succeeding.
struct CasoBytes {
    const char* nome;
    QByteArray bytes;
    QString texto;       // the text of <a>
    bool avisa;          // a warning about bytes that are not UTF-8
};

TEST(CamadaXml, EveryEncodingGivesTheSameText) {
    // In windows-1252 this text is written with the bytes E7, E3 and 80. The euro sign is the
    // telling one: in strict ISO-8859-1 the byte 80 is a control character, so the case that
    // declares that encoding passes only if it is read as the Windows code page.
    const QString cedilha = QString::fromUtf8("a\xC3\xA7\xC3\xA3o \xE2\x82\xAC");  // "ação €"
    const CasoBytes casos[] = {
        {"UTF-8 with a byte-order mark", Bytes("\xEF\xBB\xBF<a>a\xC3\xA7\xC3\xA3o \xE2\x82\xAC</a>"), cedilha, false},
        {"UTF-16 with a byte-order mark",
         Utf16LeComMarca(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>") + cedilha + QStringLiteral("</a>")),
         cedilha, false},
        {"windows-1252 declared", Bytes("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>a\xE7\xE3o \x80</a>"), cedilha, false},
        {"ISO-8859-1 declared (read as the Windows code page)",
         Bytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>a\xE7\xE3o \x80</a>"), cedilha, false},
        {"no declaration, UTF-8", Bytes("<a>a\xC3\xA7\xC3\xA3o \xE2\x82\xAC</a>"), cedilha, false},
        {"no declaration, code-page bytes", Bytes("<a>a\xE7\xE3o \x80</a>"), cedilha, true},
        {"UTF-8 declared, code-page bytes", Bytes("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>a\xE7\xE3o \x80</a>"), cedilha,
         true},
    };
    for (const CasoBytes& c : casos) {
        pugi::xml_document doc;
        const xml::ResultadoXml r = xml::CarregaXml(doc, c.bytes);
        ASSERT_TRUE(r.ok) << c.nome << ": " << r.mensagem.toStdString();
        EXPECT_EQ(xml::TextoDoElemento(doc.child("a")), c.texto) << c.nome;
        // The warning belongs to the contradiction, not to the code page: a declared code page is
        // read silently, while bytes that break UTF-8, declared or assumed, are read the same way
        // but reported.
        EXPECT_EQ(!r.avisoCodificacao.isEmpty(), c.avisa) << c.nome << ": " << r.avisoCodificacao.toStdString();
    }
}

// Gives the index of the first byte from 80 up, or -1 for pure ASCII. Without the cast to uchar, a
// platform with signed char would see such bytes as negative and find none. It stands for the
// first bad byte only in inputs whose first non-ASCII byte is already wrong as UTF-8, as in the
// cases below.
qsizetype PrimeiroNaoAscii(const QByteArray& b) {
    for (qsizetype i = 0; i < b.size(); ++i)
        if (uchar(b[i]) >= 0x80) return i;
    return -1;
}

// The declaration is read from the first 300 bytes: blanks, "<?xml" up to
// the first '>' (after a '?'), and the first encoding = "name" in it.
TEST(CamadaXml, TheDeclaredEncodingIsTheOneTheDeclarationWrites) {
    // The four ways an input can end: converted because the code page is declared, converted with
    // a warning that nothing was declared, converted with a warning that UTF-8 was declared, or
    // handed to the parser untouched.
    enum Leitura { CodePage, CodePageSemDeclaracao, CodePageDeclaradoUtf8, DoParser };
    struct Caso {
        const char* nome;
        QByteArray inicio;
        Leitura leitura;
    };
    // The padded cases measure the 300-byte window. The declaration takes 23 bytes up to the
    // closing quote of cp1252 and 2 more for its end, so 275 blanks make exactly 300 bytes, which
    // still counts; 276 blanks make 301, and the final '>' falls outside.
    const Caso casos[] = {
        {"double quotes", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>", CodePage},
        {"single quotes, lower case", "<?xml version='1.0' encoding='iso-8859-1'?>", CodePage},
        {"quotes of two kinds", "<?xml encoding=\"latin1'?>", CodePage},
        {"blanks of every kind before and around '='", "\r\n\t\v\f <?xml version=\"1.0\" encoding \t=\r\n 'CP1252' ?>",
         CodePage},
        {"an empty name passed over for the next", "<?xml encoding=\"\" encoding=\"Latin-1\"?>", CodePage},
        {"a word that only begins like xml", "<?xmlfoo encoding=\"cp1252\"?>", CodePage},
        {"encoding in capitals is no encoding", "<?xml version=\"1.0\" ENCODING=\"cp1252\"?>", CodePageSemDeclaracao},
        {"no '?' before the first '>'", "<?xml version=\"1.0\" encoding=\"cp1252\">", CodePageSemDeclaracao},
        {"a '>' inside a value ends it", "<?xml a=\">\" encoding=\"cp1252\"?>", CodePageSemDeclaracao},
        {"a name left open", "<?xml encoding=\"cp1252?>", CodePageSemDeclaracao},
        {"no '=' after encoding", "<?xml encoding \"cp1252\"?>", CodePageSemDeclaracao},
        {"a non-breaking space is no blank", "\xA0<?xml encoding=\"cp1252\"?>", CodePageSemDeclaracao},
        {"the declaration past 300 bytes", "<?xml version=\"1.0\"" + QByteArray(300, ' ') + "encoding=\"cp1252\"?>",
         CodePageSemDeclaracao},
        {"the declaration that ends at byte 300", "<?xml encoding=\"cp1252\"" + QByteArray(300 - 25, ' ') + "?>",
         CodePage},
        {"the same one byte longer", "<?xml encoding=\"cp1252\"" + QByteArray(300 - 24, ' ') + "?>",
         CodePageSemDeclaracao},
        {"the shortest declaration", "<?xml?>", CodePageSemDeclaracao},
        {"UTF-8 declared", "<?xml version=\"1.0\" encoding=\"utf-8\"?>", CodePageDeclaradoUtf8},
        {"another encoding", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>", DoParser},
    };
    for (const Caso& c : casos) {
        // E7 opens a three-byte sequence in UTF-8 and the '<' after it cannot continue one, so
        // each input is broken as UTF-8 and the declaration alone decides how it is read.
        const QByteArray bytes = c.inicio + "<a>a\xE7</a>";
        pugi::xml_encoding codificacao;
        QString aviso;
        const QByteArray dados = xml::BytesParaParser(bytes, codificacao, aviso);
        // Positions count from 0, and four ASCII bytes stand between the declaration and E7. The
        // UTF-8 declaration has 38 bytes, so its warning must name position 42.
        const QString posicao = QString::number(c.inicio.size() + 4);
        switch (c.leitura) {
            case CodePage:
                EXPECT_EQ(codificacao, pugi::encoding_utf8) << c.nome;
                EXPECT_EQ(dados, c.inicio + "<a>a\xC3\xA7</a>") << c.nome;
                EXPECT_EQ(aviso, QString()) << c.nome;
                break;
            case CodePageSemDeclaracao:
                EXPECT_EQ(codificacao, pugi::encoding_utf8) << c.nome;
                // Only the end is compared, because one input starts with the byte A0, which the
                // conversion also turns into two bytes, C2 A0.
                EXPECT_TRUE(dados.endsWith("<a>a\xC3\xA7</a>")) << c.nome;
                EXPECT_EQ(aviso, QStringLiteral("arquivo sem codificação declarada (vale UTF-8) com bytes que não são "
                                                "UTF-8 (o primeiro na posição ") +
                                     QString::number(PrimeiroNaoAscii(bytes)) + QStringLiteral("): lido como Windows-1252"))
                    << c.nome;
                break;
            case CodePageDeclaradoUtf8:
                EXPECT_EQ(dados, c.inicio + "<a>a\xC3\xA7</a>") << c.nome;
                EXPECT_EQ(aviso, QStringLiteral("arquivo declarado utf-8 com bytes que não são UTF-8 (o primeiro na "
                                                "posição ") +
                                     posicao + QStringLiteral("): lido como Windows-1252"))
                    << c.nome;
                break;
            case DoParser:
                // With encoding_auto the detection is left to pugixml, so the bytes must arrive
                // unchanged and without a warning, even though one of them is not UTF-8.
                EXPECT_EQ(codificacao, pugi::encoding_auto) << c.nome;
                EXPECT_EQ(dados, bytes) << c.nome;
                EXPECT_EQ(aviso, QString()) << c.nome;
                break;
        }
    }
}

// The first byte out of UTF-8 is found wherever it stands among ASCII and
// well-formed sequences.
TEST(CamadaXml, TheFirstByteOutOfUtf8IsNamedWhereverItStands) {
    struct Fora {
        const char* nome;
        QByteArray bytes;
    };
    // Each entry is wrong from its first byte, so the expected position is the length of what
    // stands before it. C0 AF is a slash spread over two bytes, ED A0 80 would be U+D800, and F4
    // 90 80 80 would be U+110000, one past the last code point.
    const Fora foras[] = {{"a code-page byte", "\xE7"},
                          {"a sequence cut short", "\xC3"},
                          {"an overlong form", "\xC0\xAF"},
                          {"a surrogate", "\xED\xA0\x80"},
                          {"past U+10FFFF", "\xF4\x90\x80\x80"}};
    // Prefixes of 0, 2 or 7 well-formed bytes and runs of 0 to 24 letters move the bad byte across
    // many offsets, so a scan that takes several bytes at a time is tried at each alignment.
    for (const Fora& f : foras)
        for (const QByteArray& antes : {QByteArray(), QByteArray("\xC3\xA9"), QByteArray("\xE2\x82\xAC\xF0\x9F\x98\x80")})
            for (int ascii = 0; ascii <= 24; ++ascii) {
                const QByteArray inicio = antes + QByteArray(ascii, 'x');
                // With nothing after it, a sequence cut short meets the end of the input; with 17
                // letters after it, it meets a byte that cannot continue it. Both must give the
                // same position.
                for (const QByteArray& depois : {QByteArray(), QByteArray(17, 'y')}) {
                    const QByteArray bytes = inicio + f.bytes + depois;
                    pugi::xml_encoding codificacao;
                    QString aviso;
                    xml::BytesParaParser(bytes, codificacao, aviso);
                    EXPECT_TRUE(aviso.contains(QStringLiteral("(o primeiro na posição ") +
                                               QString::number(inicio.size()) + QLatin1Char(')')))
                        << f.nome << " after " << inicio.size() << " bytes: " << aviso.toStdString();
                }
            }
    pugi::xml_encoding codificacao;
    QString aviso;
    // The counterpart: 37 + 2 + 21 + 4 = 64 well-formed bytes, which must come back unchanged,
    // without a warning.
    const QByteArray valido = QByteArray(37, 'x') + "\xC3\xA9" + QByteArray(21, 'y') + "\xF0\x9F\x98\x80";
    EXPECT_EQ(xml::BytesParaParser(valido, codificacao, aviso), valido);
    EXPECT_EQ(aviso, QString());
    EXPECT_EQ(codificacao, pugi::encoding_auto);
}

TEST(CamadaXml, ADecodedTextParsesWhateverItsDeclarationSays) {
    pugi::xml_document doc;
    // The text is already decoded, so the declared windows-1252 no longer describes it. Obeying it
    // would turn the two UTF-8 bytes of ç into two characters. The leading byte-order mark must
    // not stop the parse either.
    const QString texto = QChar(0xFEFF) + QString::fromUtf8("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\xC3\xA7</a>");
    ASSERT_TRUE(xml::CarregaTextoXml(doc, texto).ok);
    EXPECT_EQ(xml::TextoDoElemento(doc.child("a")), QString::fromUtf8("\xC3\xA7"));
}

TEST(CamadaXml, ADoctypeEntityIsNeverResolved) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString marcador = pasta.filePath(QStringLiteral("marcador.txt"));
    {
        // This scope closes the file before the parse, so its text is on disk and would show up in
        // the element if the entity were resolved.
        QFile f(marcador);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SEGREDO");
    }
    const QByteArray bytes = "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x SYSTEM \"file://" + marcador.toUtf8() +
                             "\"><!ENTITY y \"interno\">]><a><b>&x;</b><c>&y;</c></a>";
    pugi::xml_document doc;
    const xml::ResultadoXml r = xml::CarregaXml(doc, bytes);
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    const pugi::xml_node a = doc.document_element();
    EXPECT_STREQ(a.name(), "a");
    // The references stay as written: neither the file's text nor the
    // internal entity's value comes in.
    EXPECT_EQ(xml::TextoDoElemento(a.child("b")), QStringLiteral("&x;"));
    EXPECT_EQ(xml::TextoDoElemento(a.child("c")), QStringLiteral("&y;"));
    // The DOCTYPE is accepted but leaves no node, so code that walks the top level does not meet
    // one.
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) EXPECT_NE(n.type(), pugi::node_doctype);
}

TEST(CamadaXml, TopLevelNodesAndTheDeclarationByName) {
    const QByteArray bytes =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><!--nota--><?marca x?><NFe>1</NFe><NFe>2</NFe>";
    pugi::xml_document dados;
    ASSERT_TRUE(xml::CarregaXml(dados, bytes).ok);
    EXPECT_EQ(xml::AtributoDaDeclaracao(dados, "encoding"), QStringLiteral("UTF-8"));
    EXPECT_EQ(xml::AtributoDaDeclaracao(dados, "standalone"), QStringLiteral("yes"));
    EXPECT_EQ(xml::AtributoDaDeclaracao(dados, "version"), QStringLiteral("1.0"));
    // An absent attribute gives an empty text, and so does an absent declaration, as the last
    // document of this test shows; the value alone does not tell the two apart.
    EXPECT_EQ(xml::AtributoDaDeclaracao(dados, "outro"), QString());
    // Two root elements are not well-formed XML, yet the load accepts them, and both are returned
    // in the order written.
    const std::vector<pugi::xml_node> topo = xml::ElementosDoTopo(dados);
    ASSERT_EQ(topo.size(), 2u);
    EXPECT_EQ(xml::TextoDoElemento(topo[0]), QStringLiteral("1"));
    EXPECT_EQ(xml::TextoDoElemento(topo[1]), QStringLiteral("2"));
    // Without comments: declaration and the two elements.
    QStringList nomes;
    for (pugi::xml_node n = dados.first_child(); n; n = n.next_sibling()) nomes << xml::NomeDoNo(n);
    EXPECT_EQ(nomes, (QStringList{"xml", "NFe", "NFe"}));

    pugi::xml_document todos;
    // This mode keeps the processing instruction as well as the comment; the default load drops
    // both.
    ASSERT_TRUE(xml::CarregaXml(todos, bytes, xml::NosXml::ComComentarios).ok);
    nomes.clear();
    for (pugi::xml_node n = todos.first_child(); n; n = n.next_sibling()) nomes << xml::NomeDoNo(n);
    EXPECT_EQ(nomes, (QStringList{"xml", "#comment", "marca", "NFe", "NFe"}));

    pugi::xml_document semDeclaracao;
    ASSERT_TRUE(xml::CarregaXml(semDeclaracao, "<a/>").ok);
    EXPECT_EQ(xml::AtributoDaDeclaracao(semDeclaracao, "encoding"), QString());
}

TEST(CamadaXml, BrokenTextsGiveTheParsersMessageAndOffset) {
    pugi::xml_document doc;
    const xml::ResultadoXml r = xml::CarregaXml(doc, "<a><b></a>");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.mensagem.isEmpty());
    // Offsets count from 0: the two opening tags fill 0 to 5, then '<' and '/' are 6 and 7.
    EXPECT_EQ(r.posicao, 8);  // the name of "</a>", where </b> was due
}

TEST(CamadaXml, NameRulesAndAttributes) {
    // Names match whatever their case, but as a whole: a prefix such as ds: counts as part of the
    // name, a common beginning is not enough, and two empty names are equal.
    struct Caso {
        const char *nome, *tag;
        bool mesmo;
    } casos[] = {{"xNome", "XNOME", true}, {"infNFe", "infnfe", true}, {"ds:Signature", "Signature", false},
                 {"det", "detPag", false}, {"", "", true}};
    for (const Caso& c : casos) EXPECT_EQ(xml::MesmoNomeXml(c.nome, c.tag), c.mesmo) << c.nome << " " << c.tag;

    pugi::xml_document doc;
    ASSERT_TRUE(xml::CarregaXml(doc, "<r><t>x</t><c><![CDATA[a&b]]></c><e/><g><t>1</t></g><m>1<i/>2</m></r>").ok);
    const pugi::xml_node r = doc.child("r");
    EXPECT_EQ(xml::TextoDoElemento(r.child("t")), QStringLiteral("x"));
    EXPECT_EQ(xml::TextoDoElemento(r.child("c")), QStringLiteral("a&b"));
    // None of these three is a text element: the first is empty, the second holds only a child
    // element, and the third mixes text with one.
    EXPECT_FALSE(xml::EhElementoTexto(r.child("e")));
    EXPECT_FALSE(xml::EhElementoTexto(r.child("g")));
    EXPECT_FALSE(xml::EhElementoTexto(r.child("m")));
    EXPECT_EQ(xml::NomeDoNo(r.child("c").first_child()), QStringLiteral("#cdata-section"));

    pugi::xml_document a;
    ASSERT_TRUE(xml::CarregaXml(a, "<infNFe versao=\"4.00\" Id='NFe1'/>").ok);
    // Attributes come in the order written, each as name=value, without the quotes of either kind.
    EXPECT_EQ(xml::PegaAtributos(a.first_child()), (QStringList{"versao=4.00", "Id=NFe1"}));
}

}  // namespace
