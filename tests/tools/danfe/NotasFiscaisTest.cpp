// The document set: texts, streams and files split into notes by the NF-e
// document step, each note with its situation and warnings; the component's
// side of the renderer binding and the print call.
#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/nfe/LmqNFeNotasFiscais.h"

#include "CorpusSupport.h"
#include "xml/LeituraXml.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <utility>

namespace {

using namespace lumarquete;

// The key and the body go into the markup as they are, with no escaping, so a body that needs a
// literal ampersand must bring its own entity. The Id is "NFe" followed by the key. There is no
// XML declaration, and a caller that passes a short or altered key gets a note that carries
// exactly that key.
QString Nfe(const QString& chave, const QString& corpo = QString(), const char* versao = "4.00") {
    return QStringLiteral("<NFe><infNFe versao=\"") + QLatin1String(versao) + QStringLiteral("\" Id=\"NFe") + chave +
           QStringLiteral("\">") + corpo + QStringLiteral("</infNFe></NFe>");
}
// The protocol takes its own key instead of borrowing the note's. With the note's key the pair
// agrees; with another, as in Prot(Chave(2), "100") beside a note of Chave(1), the load gives the
// warning about the protocol's key.
QString Prot(const QString& chave, const char* cstat) {
    return QStringLiteral("<protNFe versao=\"4.00\"><infProt><chNFe>") + chave + QStringLiteral("</chNFe><cStat>") +
           QLatin1String(cstat) + QStringLiteral("</cStat></infProt></protNFe>");
}
// Wraps the text as given. Callers put the note first and its protocol after it, in one string.
QString Proc(const QString& corpo) { return QStringLiteral("<nfeProc versao=\"4.00\">") + corpo + QStringLiteral("</nfeProc>"); }
// Writes only the model and the number. The default of 55 agrees with the model inside the keys of
// Chave; passing 65 with such a key is how a test makes note and key disagree.
QString Ide(int nNF, int mod = 55) {
    return QStringLiteral("<ide><mod>%1</mod><nNF>%2</nNF></ide>").arg(mod).arg(nNF);
}

// Keys of model 55 that raise no warning: 35 19 05 11222333000181 55 001,
// the number n in 9 places, 1, n in 8 places, and the check digit the
// modulus-11 routine gives (its own tests check it against worked sums).
QString Chave(int n) {
    // The fixed part has 25 digits, then come 9 for the number, 1, and 8 for the number again: 43
    // in all, so the check digit becomes the 44th. A number of more than 9 digits would lengthen
    // the key, since the width in arg() pads and does not cut; beyond 8 digits the second field
    // grows already.
    const QString base = QStringLiteral("3519051122233300018155001") + QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0')) +
                         QStringLiteral("1") + QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
    // The digit is computed over the 43 digits before it. Any edit to the fixed part therefore
    // still yields a key whose check digit agrees.
    return base + QString::number(DigitoChaveNfe(base));
}

// A renderer that draws nothing: it counts the print calls, keeps the last argument and holds its
// side of the two-way link with the component. It has no destructor of its own, so the unlinking
// that RendererBindingAndPrinting expects when a renderer dies has to come from outside this
// class.
class FakeDANFe : public TLmqDANFeRenderizador {
public:
    void ImprimirDANFE(const TNFe* NFe) override {
        ++impressoes;
        ultima = NFe;
    }
    // StartingValuesOfANewNote relies on this value: it expects the same print type in the tpImp
    // of a note added while this renderer is linked.
    TpcnTipoImpressao TipoDANFE() const override { return TpcnTipoImpressao::tiNFCe; }
    TLmqNFe* LmqNFe() const override { return lmq; }
    // Each side's setter calls the other's, so the order matters. The early return ends the mutual
    // calls, and the field is set before either call goes out, so a call that comes back finds the
    // new value and stops. Assigning it last would let the two setters call each other without
    // end.
    void SetLmqNFe(TLmqNFe* c) override {
        if (c == lmq) return;
        TLmqNFe* antigo = lmq;
        lmq = c;
        // The old component is told to let go only if it still names this renderer. When it has
        // already moved on to another one, clearing it here would break that newer link.
        if (antigo && antigo->DANFE() == this) antigo->SetDANFE(nullptr);
        if (c) c->SetDANFE(this);
    }
    int impressoes = 0;
    // Starts as a pointer that is not null and is never dereferenced. The test expects null after
    // printing, and with null as the starting value it could not tell a call that passed null from
    // one that left the field alone.
    const TNFe* ultima = reinterpret_cast<const TNFe*>(1);
    TLmqNFe* lmq = nullptr;
};

// Each case gives a text and the notes expected from it in document order, as number and
// situation. Without a protocol the situation is SEM PROTOCOLO; cStat 100 gives AUTORIZADA and 302
// gives DENEGADA.
TEST(NotasFiscais, TextsSplitIntoOneNotePerNFe) {
    const QString a = Chave(1), b = Chave(2), c = Chave(3);
    struct Caso {
        const char* nome;
        QString texto;
        // The length of this list is also the expected count, so a note split in two or lost fails
        // before the notes are compared.
        std::vector<std::pair<int, const char*>> notas;  // nNF and situation
    } casos[] = {
        {"two nfeProc", Proc(Nfe(a, Ide(1)) + Prot(a, "100")) + Proc(Nfe(b, Ide(2)) + Prot(b, "302")),
         {{1, "AUTORIZADA"}, {2, "DENEGADA"}}},
        {"NFe directly followed by NFe", Nfe(a, Ide(1)) + Nfe(b, Ide(2)), {{1, "SEM PROTOCOLO"}, {2, "SEM PROTOCOLO"}}},
        {"a bare NFe then an nfeProc", Nfe(a, Ide(1)) + Proc(Nfe(b, Ide(2)) + Prot(b, "100")),
         {{1, "SEM PROTOCOLO"}, {2, "AUTORIZADA"}}},
        {"an enclosing element and a declaration",
         QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><enviNFe><idLote>1</idLote>") + Nfe(a, Ide(1)) +
             Nfe(b, Ide(2)) + Nfe(c, Ide(3)) + QStringLiteral("</enviNFe>"),
         {{1, "SEM PROTOCOLO"}, {2, "SEM PROTOCOLO"}, {3, "SEM PROTOCOLO"}}},
    };
    for (const Caso& k : casos) {
        // A component for each case, because a load adds to the notes already held and the counts
        // would otherwise run together.
        TLmqNFe lmq;
        ASSERT_TRUE(lmq.NotasFiscais().LoadFromString(k.texto)) << k.nome;
        ASSERT_EQ(lmq.NotasFiscais().Count(), int(k.notas.size())) << k.nome;
        for (int i = 0; i < lmq.NotasFiscais().Count(); ++i) {
            const NotaFiscal& n = lmq.NotasFiscais().Items(i);
            EXPECT_EQ(n.NFe.Ide.nNF, k.notas[i].first) << k.nome << " " << i;
            EXPECT_EQ(n.Situacao, QLatin1String(k.notas[i].second)) << k.nome << " " << i;
            EXPECT_TRUE(n.Avisos.isEmpty()) << k.nome << " " << i << ": " << n.Avisos.join(" | ").toStdString();
            EXPECT_TRUE(n.NomeArq.isEmpty());
        }
        // Valid positions run from 0 to the count less one. The first position past the end must
        // throw, not return some note: with two notes that is position 2.
        EXPECT_THROW(lmq.NotasFiscais().Items(int(k.notas.size())), std::out_of_range) << k.nome;
    }
}

// One and the same name must come out of three byte forms: UTF-8 by default, a code page named in
// the declaration, and UTF-8 behind a byte-order mark.
TEST(NotasFiscais, BytesByTheXmlLayersRules) {
    const QString a = Chave(1);
    // A \x escape in C++ takes in every hexadecimal digit that follows it. These strings work
    // unsplit because the next letters, "o" and "g", are not hexadecimal digits; a word with a
    // letter from a to f there would need the literal broken in two.
    const QByteArray corpo = "<ide><natOp>VENDA</natOp></ide><emit><xNome>A\xC3\xA7o \xC3\x81gua</xNome></emit>";
    const QByteArray corpo1252 = "<ide><natOp>VENDA</natOp></ide><emit><xNome>A\xE7o \xC1gua</xNome></emit>";
    // Left open on purpose of the pieces: the body in either encoding goes between this and the
    // closing tags. The part itself is plain ASCII, so it reads the same in both encodings.
    const QByteArray nota = "<NFe><infNFe versao=\"4.00\" Id=\"NFe" + a.toLatin1() + "\">";
    const QByteArray fim = "</infNFe></NFe>";
    const struct {
        const char* nome;
        QByteArray bytes;
    } casos[] = {
        {"UTF-8 without declaration", nota + corpo + fim},
        {"windows-1252 declared", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + nota + corpo1252 + fim},
        {"a byte-order mark", "\xEF\xBB\xBF" + nota + corpo + fim},
    };
    for (const auto& c : casos) {
        TLmqNFe lmq;
        QBuffer b;
        b.setData(c.bytes);
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        // In the first case the five bytes skipped are exactly "<NFe>", so a load that went on
        // from the current position would begin at <infNFe> and miss the element around it.
        b.seek(5);  // the stream is read from its start
        ASSERT_TRUE(lmq.NotasFiscais().LoadFromStream(b)) << c.nome;
        ASSERT_EQ(lmq.NotasFiscais().Count(), 1) << c.nome;
        EXPECT_EQ(lmq.NotasFiscais().Items(0).NFe.Emit.xNome, QString::fromUtf8("A\xC3\xA7o \xC3\x81gua")) << c.nome;
    }
}

// A document type before the note, whatever precedes it or is written in
// it, refuses the whole text; the same words elsewhere do not.
TEST(NotasFiscais, ATextWithADocumentTypeIsRefusedWhole) {
    // The cases share this one valid, authorized note, so what differs between refused and
    // accepted is only what stands before it or inside its text.
    const QByteArray nota = Proc(Nfe(Chave(1), Ide(1)) + Prot(Chave(1), "100")).toUtf8();
    const QByteArray decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const struct {
        const char* nome;
        QByteArray bytes;
        bool recusado;
    } casos[] = {
        {"an internal entity", decl + "<!DOCTYPE nfeProc [<!ENTITY a \"x\">]>" + nota, true},
        {"an external entity", decl + "<!DOCTYPE nfeProc [<!ENTITY a SYSTEM \"file:///etc/hostname\">]>" + nota, true},
        {"a bare DOCTYPE after a comment", decl + "<!-- exportado -->\n<!DOCTYPE nfeProc>" + nota, true},
        {"a byte-order mark first", "\xEF\xBB\xBF" + decl + "<!DOCTYPE nfeProc>" + nota, true},
        {"UTF-16 with its mark",
         [&] {
             // The declaration names UTF-16 and the text is built as a QString first, whose
             // storage already is UTF-16 units.
             const QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><!DOCTYPE nfeProc>") + QString::fromUtf8(nota);
             QByteArray b("\xFF\xFE");
             // Two bytes are copied for each unit, in the machine's own byte order. The mark FF FE
             // announces little-endian units, so the case holds on a little-endian machine.
             b.append(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
             return b;
         }(),
         true},
        {"the words inside a comment", decl + "<!-- <!DOCTYPE nfeProc> -->" + nota, false},
        {"the words in the note's text",
         decl + Proc(Nfe(Chave(1), Ide(1) + QStringLiteral("<infAdic><infCpl>&lt;!DOCTYPE</infCpl></infAdic>")) +
                     Prot(Chave(1), "100"))
                    .toUtf8(),
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TLmqNFe lmq;
        QBuffer b;
        b.setData(c.bytes);
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        // The three checks go together: a refused text returns false, sets the dtd flag and adds
        // nothing, though the note in it is valid. An accepted one returns true, leaves the flag
        // clear and adds its one note.
        EXPECT_EQ(lmq.NotasFiscais().LoadFromStream(b), !c.recusado);
        EXPECT_EQ(lmq.NotasFiscais().Resultado().dtd, c.recusado);
        EXPECT_EQ(lmq.NotasFiscais().Count(), c.recusado ? 0 : 1);
    }
    // A text given as such is looked at alike.
    TLmqNFe lmq;
    // This text declares UTF-8 but arrives as a QString, so the refusal has to work on this path
    // too and not only on raw bytes.
    EXPECT_FALSE(lmq.NotasFiscais().LoadFromString(QString::fromUtf8(decl + "<!DOCTYPE nfeProc>" + nota)));
    EXPECT_TRUE(lmq.NotasFiscais().Resultado().dtd);
}

TEST(NotasFiscais, TheSetsEntitiesAreReplacedInTheNotesTexts) {
    // In the XML "&amp;atilde;" is the text "&atilde;": the set makes it
    // the letter; the reader alone knows only the five XML entities.
    const QString texto = Nfe(Chave(1), QStringLiteral("<ide><mod>55</mod><natOp>Jo&amp;atilde;o &amp;amp; Cia &amp;Ccedil;</natOp></ide>"));
    TLmqNFe lmq;
    ASSERT_TRUE(lmq.NotasFiscais().LoadFromString(texto));
    EXPECT_EQ(lmq.NotasFiscais().Items(0).NFe.Ide.natOp, QString::fromUtf8("Jo\xC3\xA3o & Cia \xC3\x87"));
    // The same text read by a note on its own, outside a set. The doubly escaped ampersand still
    // ends as "&", being one of the five, while "&atilde;" and "&Ccedil;" stay as written. The
    // wider replacement thus belongs to the set's load and not to SetXMLString.
    TNFe direto;
    direto.SetXMLString(texto);
    EXPECT_EQ(direto.Ide.natOp, QStringLiteral("Jo&atilde;o & Cia &Ccedil;"));
}

TEST(NotasFiscais, WarningsOfAKeyThatDisagrees) {
    const QString a = Chave(1);
    QString errada = a;
    // Position 43 is the last of the 44 digits, the check digit. Swapping it for 1 when it is 0,
    // and for 0 otherwise, always changes it and leaves the other 43 digits alone, so the model in
    // the key still agrees.
    errada[43] = QLatin1Char(errada[43] == QLatin1Char('0') ? '1' : '0');
    struct Caso {
        const char* nome;
        QString texto;
        // Only a fragment is compared, so the wording around it may change. The number of warnings
        // is checked apart, which keeps a second, unexpected warning from passing unseen.
        const char* aviso;  // a part of the warning
    } casos[] = {
        {"an NFC-e whose key says 55", Nfe(a, Ide(1, 65)), "diz modelo 55, a nota diz 65"},
        {"a wrong check digit", Nfe(errada, Ide(1)), "dígito verificador"},
        
        {"the protocol names another key", Proc(Nfe(a, Ide(1)) + Prot(Chave(2), "100")), "difere da chave do protocolo"},
        {"a value that does not convert", Nfe(a, QStringLiteral("<ide><mod>55</mod><dhEmi>ontem</dhEmi></ide>")),
         "<dhEmi> \"ontem\""},
    };
    for (const Caso& c : casos) {
        TLmqNFe lmq;
        ASSERT_TRUE(lmq.NotasFiscais().LoadFromString(c.texto)) << c.nome;
        // None of these faults refuses the note: it is loaded, and the trouble is recorded as text
        // beside it. Callers that need a sound key have to look at Avisos, as the load's result
        // does not tell.
        const QStringList& avisos = lmq.NotasFiscais().Items(0).Avisos;
        ASSERT_EQ(avisos.size(), 1) << c.nome << ": " << avisos.join(" | ").toStdString();
        EXPECT_TRUE(avisos[0].contains(QString::fromUtf8(c.aviso))) << c.nome << ": " << avisos[0].toStdString();
    }
    // A key of 42 digits: its length, and a key that cannot be validated.
    TLmqNFe lmq;
    // The cut removes the check digit and the digit before it. The model at digits 21 and 22 is
    // still there and still 55, so there is no third warning about the model. The length is
    // reported first and the check digit second, and the checks below depend on that order.
    ASSERT_TRUE(lmq.NotasFiscais().LoadFromString(Nfe(a.left(42), Ide(1))));
    const QStringList& avisos = lmq.NotasFiscais().Items(0).Avisos;
    ASSERT_EQ(avisos.size(), 2) << avisos.join(" | ").toStdString();
    EXPECT_TRUE(avisos[0].contains(QStringLiteral("não tem 44 algarismos (tem 42)")));
    EXPECT_TRUE(avisos[1].contains(QStringLiteral("dígito verificador que não se pode conferir")));
}

TEST(NotasFiscais, FilesStreamsAndTheNotesText) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("tres.xml"));
    const QString assinatura = QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignatureValue>x"
                                              "</SignatureValue></Signature>");
    const QString a = Chave(1), b = Chave(2), c = Chave(3);
    // Three forms in one file: a bare unsigned note, a bare signed one, and one in its envelope
    // with a protocol. The three-argument arg() fills all places in one pass, so nothing in the
    // inserted texts is taken for a place marker.
    const QString texto = QStringLiteral("<lote>") + Nfe(a, Ide(1)) +
                          QStringLiteral("<NFe><infNFe versao=\"4.00\" Id=\"NFe%1\">%2</infNFe>%3</NFe>").arg(b, Ide(2), assinatura) +
                          Proc(Nfe(c, Ide(3)) + Prot(c, "100")) + QStringLiteral("</lote>");
    {
        // The inner block closes the file before the load opens it by name; without that, part of
        // the text could still sit in the write buffer.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    }
    TLmqNFe lmq;
    ASSERT_TRUE(lmq.NotasFiscais().LoadFromFile(arquivo));
    ASSERT_EQ(lmq.NotasFiscais().Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lmq.NotasFiscais().Items(i).NomeArq, arquivo) << i;
    const NotaFiscal& semAssinatura = lmq.NotasFiscais().Items(0);
    // The file has no declaration, yet the note's text begins with one: each note is kept as a
    // document that can stand alone, without the <lote> around it.
    EXPECT_TRUE(semAssinatura.XMLOriginal.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe>")));
    EXPECT_TRUE(semAssinatura.XMLAssinado.isEmpty());
    const NotaFiscal& assinada = lmq.NotasFiscais().Items(1);
    // The signed text is the whole original and not the signature alone. An unsigned note leaves
    // it empty, so emptiness is the test for a signature.
    EXPECT_EQ(assinada.XMLAssinado, assinada.XMLOriginal);
    EXPECT_TRUE(assinada.XMLOriginal.contains(QStringLiteral("<SignatureValue>x</SignatureValue>")));
    // The note in its envelope, with its protocol.
    EXPECT_TRUE(lmq.NotasFiscais().Items(2).XMLOriginal.contains(QStringLiteral("<nfeProc versao=\"4.00\"><NFe>")));
    EXPECT_EQ(lmq.NotasFiscais().Items(2).Situacao, QStringLiteral("AUTORIZADA"));

    // The same bytes through a stream: the same notes, no file name.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TLmqNFe outro;
    ASSERT_TRUE(outro.NotasFiscais().LoadFromStream(f));
    ASSERT_EQ(outro.NotasFiscais().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        // Position by position, the stream must give the same Id and the same text as the file.
        // The file name is the one difference, as a stream has none to give.
        EXPECT_EQ(outro.NotasFiscais().Items(i).NFe.infNFe.ID, lmq.NotasFiscais().Items(i).NFe.infNFe.ID);
        EXPECT_EQ(outro.NotasFiscais().Items(i).XMLOriginal, lmq.NotasFiscais().Items(i).XMLOriginal);
        EXPECT_TRUE(outro.NotasFiscais().Items(i).NomeArq.isEmpty());
    }
    // A second load adds to the set.
    ASSERT_TRUE(lmq.NotasFiscais().LoadFromString(Nfe(a, Ide(9))));
    // Three from the file and one from the text. The key of the added note is already in the set,
    // and it is added all the same: the set does not drop a repeated key.
    EXPECT_EQ(lmq.NotasFiscais().Count(), 4);
    lmq.NotasFiscais().Clear();
    EXPECT_EQ(lmq.NotasFiscais().Count(), 0);
    // A file that is not there throws, unlike a text without notes, which only makes the load
    // return false. Callers of LoadFromFile need to handle both.
    EXPECT_THROW(lmq.NotasFiscais().LoadFromFile(pasta.filePath(QStringLiteral("nenhum.xml"))), std::runtime_error);
}

TEST(NotasFiscais, ARefusedNoteIsLeftOutAndNamed) {
    const QString a = Chave(1), c = Chave(3);
    TLmqNFe lmq;
    // The middle note has no Id attribute, which is enough to refuse it, though its number is
    // readable.
    const QString texto = Nfe(a, Ide(1)) + QStringLiteral("<NFe><infNFe versao=\"4.00\"><ide><nNF>2</nNF></ide></infNFe></NFe>") +
                          Nfe(c, Ide(3));
    ASSERT_TRUE(lmq.NotasFiscais().LoadFromString(texto));
    // The notes that remain close up: the third of the text sits at position 1 of the set. The
    // refusal's own position counts from zero over the notes of the text, so 1 there means the
    // second note, not the one now at Items(1).
    ASSERT_EQ(lmq.NotasFiscais().Count(), 2);
    EXPECT_EQ(lmq.NotasFiscais().Items(0).NFe.Ide.nNF, 1);
    EXPECT_EQ(lmq.NotasFiscais().Items(1).NFe.Ide.nNF, 3);
    const TResultadoCargaNFe& r = lmq.NotasFiscais().Resultado();
    EXPECT_EQ(r.notasLidas, 2);
    ASSERT_EQ(r.recusadas.size(), 1u);
    EXPECT_EQ(r.recusadas[0].posicao, 1);
    EXPECT_EQ(r.recusadas[0].mensagem, QStringLiteral("Não encontrei o atributo: Id"));
}

TEST(NotasFiscais, TextsWithoutANoteSayWhatTheyHold) {
    // One set takes all three texts. Resultado describes the latest load, so it has to be read
    // before the next one; the root name and type of the second text replace the event of the
    // first.
    TLmqNFe lmq;
    TNotasFiscais& set = lmq.NotasFiscais();
    EXPECT_FALSE(set.LoadFromString(QStringLiteral(
        "<procEventoNFe><evento><infEvento><chNFe>35190511222333000181550010000000011000000010</chNFe><tpEvento>110111"
        "</tpEvento></infEvento></evento><retEvento><infEvento><cStat>135</cStat></infEvento></retEvento></procEventoNFe>")));
    EXPECT_EQ(set.Resultado().tipo, DocumentoNfeXml::Tipo::Evento);
    ASSERT_EQ(set.Resultado().eventos.size(), 1u);
    EXPECT_EQ(set.Resultado().eventos[0].tipo, QStringLiteral("110111"));
    EXPECT_EQ(set.Resultado().eventos[0].chave, QStringLiteral("35190511222333000181550010000000011000000010"));
    EXPECT_FALSE(set.LoadFromString(QStringLiteral("<retConsSitNFe><cStat>217</cStat></retConsSitNFe>")));
    EXPECT_EQ(set.Resultado().tipo, DocumentoNfeXml::Tipo::Outro);
    EXPECT_EQ(set.Resultado().raiz, QStringLiteral("retConsSitNFe"));
    EXPECT_FALSE(set.LoadFromString(QStringLiteral("<nfeProc><NFe></nfeProc>")));
    EXPECT_TRUE(set.Resultado().xmlInvalido);
    EXPECT_FALSE(set.Resultado().mensagem.isEmpty());
    // Counted from zero: "<nfeProc>" takes 9 characters, "<NFe>" 5 more, and the "</" of the wrong
    // end tag 2 more, which gives 16.
    EXPECT_EQ(set.Resultado().posicao, 16);  // the name of "</nfeProc>", where </NFe> was due
    EXPECT_EQ(set.Count(), 0);
}

// A text the XML layer cannot read, by each of the three loaders: the
// outcome names the fault and its place, the notes already held stay and
// make the load true; with none it is false.
TEST(NotasFiscais, AnUnreadableTextKeepsTheNotesHeldByEveryLoader) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QByteArray quebrado("<nfeProc><NFe></nfeProc>");
    const QString arquivo = pasta.filePath(QStringLiteral("quebrado.xml"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(quebrado);
    }
    // The loaders are wrapped to one signature so that the same checks run over each. What they
    // share is the broken text; what differs is whether it comes as a string, a stream or a file.
    const std::pair<const char*, std::function<bool(TNotasFiscais&)>> carregas[] = {
        {"texto", [&](TNotasFiscais& s) { return s.LoadFromString(QString::fromLatin1(quebrado)); }},
        {"fluxo",
         [&](TNotasFiscais& s) {
             // QBuffer built on a pointer does not own the array. The array is declared first, so
             // it outlives the buffer.
             QByteArray bytes = quebrado;
             QBuffer b(&bytes);
             b.open(QIODevice::ReadOnly);
             return s.LoadFromStream(b);
         }},
        {"arquivo", [&](TNotasFiscais& s) { return s.LoadFromFile(arquivo); }},
    };
    for (const auto& [nome, carrega] : carregas) {
        for (const bool comNota : {false, true}) {
            TLmqNFe lmq;
            TNotasFiscais& set = lmq.NotasFiscais();
            if (comNota) ASSERT_TRUE(set.LoadFromString(Nfe(Chave(1), Ide(1)))) << nome;
            // The return value tells whether the set holds notes after the call, not whether this
            // text was read. With one note held beforehand a broken text still returns true, so
            // xmlInvalido is what tells a failed read.
            EXPECT_EQ(carrega(set), comNota) << nome;
            EXPECT_EQ(set.Count(), comNota ? 1 : 0) << nome;
            EXPECT_TRUE(set.Resultado().xmlInvalido) << nome;
            EXPECT_FALSE(set.Resultado().mensagem.isEmpty()) << nome;
            EXPECT_EQ(set.Resultado().posicao, 16) << nome;  // the name of "</nfeProc>"
        }
    }
}

TEST(NotasFiscais, StartingValuesOfANewNote) {
    TLmqNFe lmq;
    // The model and the renderer are set before Add, which takes its starting values from them:
    // moNFCe becomes 65, and the renderer's print type becomes tpImp.
    lmq.Configuracoes().ModeloDF = TpcnModeloDF::moNFCe;
    // Declared after the component, so it is destroyed first and its unlinking meets a component
    // that still exists. The renderers in the binding test follow the same order.
    FakeDANFe r;
    lmq.SetDANFE(&r);
    const NotaFiscal& n = lmq.NotasFiscais().Add();
    EXPECT_EQ(n.NFe.Ide.modelo, 65);
    EXPECT_DOUBLE_EQ(n.NFe.infNFe.Versao(), 4.0);
    EXPECT_EQ(n.NFe.Ide.tpNF, TpcnTipoNFe::tnSaida);
    EXPECT_EQ(n.NFe.Ide.verProc, QStringLiteral("LmqNFe"));
    EXPECT_EQ(n.NFe.Ide.tpAmb, TpcnTipoAmbiente::taHomologacao);
    EXPECT_EQ(n.NFe.Ide.tpImp, TpcnTipoImpressao::tiNFCe);
    EXPECT_EQ(n.NFe.Emit.EnderEmit.nro, QStringLiteral("SEM NUMERO"));
    EXPECT_EQ(n.NFe.Dest.EnderDest.cPais, 1058);
    // A note without emit keeps them; one with enderEmit reads what it has.
    ASSERT_TRUE(lmq.NotasFiscais().LoadFromString(Nfe(Chave(1), Ide(1, 65))));
    // The note added by hand is at position 0, so the loaded one is at 1. Its text has no <emit>,
    // and the starting value is still there: the defaults are set before the text is read, and
    // absent tags leave them.
    EXPECT_EQ(lmq.NotasFiscais().Items(1).NFe.Emit.EnderEmit.nro, QStringLiteral("SEM NUMERO"));
    // The search for the signature tag ignores letter case, and a shorter name that merely begins
    // alike does not count.
    EXPECT_TRUE(XmlEstaAssinado(QStringLiteral("<a><SIGNATURE/></a>")));
    EXPECT_FALSE(XmlEstaAssinado(QStringLiteral("<a><Sign/></a>")));
}

TEST(NotasFiscais, RendererBindingAndPrinting) {
    TLmqNFe lmq;
    // The try block is used instead of EXPECT_THROW because the message itself is checked, and
    // e.what() is read as UTF-8 for its accented letter.
    try {
        lmq.NotasFiscais().Imprimir();
        ADD_FAILURE() << "printed without a renderer";
    } catch (const ELmqNFeException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Componente DANFE não associado."));
    }
    FakeDANFe retrato, cupom;
    lmq.SetDANFE(&cupom);
    EXPECT_EQ(lmq.DANFE(), &cupom);
    EXPECT_EQ(cupom.LmqNFe(), &lmq);
    // Giving the component another renderer must also free the one it had. If the old one kept its
    // pointer, two renderers would claim the same component.
    lmq.SetDANFE(&retrato);
    EXPECT_EQ(lmq.DANFE(), &retrato);
    EXPECT_EQ(retrato.LmqNFe(), &lmq);
    EXPECT_EQ(cupom.LmqNFe(), nullptr);
    // From the renderer's side the end state is the same.
    cupom.SetLmqNFe(&lmq);
    EXPECT_EQ(lmq.DANFE(), &cupom);
    EXPECT_EQ(retrato.LmqNFe(), nullptr);
    lmq.NotasFiscais().Imprimir();
    EXPECT_EQ(cupom.impressoes, 1);
    EXPECT_EQ(cupom.ultima, nullptr);  // the set, no particular note
    EXPECT_EQ(retrato.impressoes, 0);
    {
        // A renderer that lives only in this block and dies while linked. Without the unlinking on
        // destruction the component would be left with a pointer to an object that no longer
        // exists.
        FakeDANFe passageiro;
        lmq.SetDANFE(&passageiro);
        EXPECT_EQ(cupom.LmqNFe(), nullptr);
    }
    // The renderer destroyed: the component names none.
    EXPECT_EQ(lmq.DANFE(), nullptr);
    EXPECT_THROW(lmq.NotasFiscais().VerificarDANFE(), ELmqNFeException);
}

// Every corpus file loaded from a temporary copy, the copy's bytes unchanged.
TEST(NotasFiscais, EveryCorpusFileLoaded) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    const QDir pasta(testsupport::corpusDir() + QStringLiteral("/nfe"));
    QTemporaryDir copia;
    ASSERT_TRUE(copia.isValid());
    // Files are known by the first two characters of their names. These lists, the warnings below
    // and the map of notes use that prefix as their key.
    const QStringList nfce{"13", "17", "21", "26", "49", "51", "52", "57"};
    const QStringList eventos{"10", "24", "25", "28", "40", "50"};
    // For each prefix, a fragment of each warning expected. The list's length is the exact number
    // of warnings, and a prefix not named here must have none.
    const std::map<QString, QStringList> avisos = {
        {"08", {"dígito verificador", "difere da chave do protocolo", "diz modelo"}},
        {"23", {"dígito verificador", "diz modelo"}},
        // Its QR code names another note's key.
        {"26", {"dígito verificador", "diz modelo", "QR Code com a chave 13130901144012000152651231234567891123456786"}},
        {"27", {"dígito verificador"}},
        {"29", {"dígito verificador"}},
        {"37", {"dígito verificador"}},
        {"54", {"dígito verificador", "difere da chave do protocolo"}},
        {"55", {"dígito verificador"}},
        {"58", {"difere da chave do protocolo"}},
        {"59", {"protocolo com cStat", "diz modelo", "difere da chave do protocolo", "<qVol>", "<cStat>"}},
    };
    // Bare pointers to notes inside the sets, used after the loop. They hold because the
    // components are kept to the end of the test, each behind its own unique_ptr: growth of the
    // vector moves the pointers and not the components.
    std::map<QString, const NotaFiscal*> notas;
    std::vector<std::unique_ptr<TLmqNFe>> componentes;
    int comNota = 0, modelo65 = 0, modelo55 = 0, vistos = 0;
    for (const QString& nome : pasta.entryList(QStringList{QStringLiteral("*.xml")}, QDir::Files)) {
        ++vistos;
        const std::string rotulo = nome.toStdString();
        const QString alvo = copia.filePath(nome);
        ASSERT_TRUE(QFile::copy(pasta.filePath(nome), alvo)) << rotulo;
        // With owner write permission set, a loader that wrote to its file would not be stopped by
        // a read-only copy, and the change would show in the hashes compared below.
        QFile::setPermissions(alvo, QFile::ReadOwner | QFile::WriteOwner);
        QFile antes(alvo);
        ASSERT_TRUE(antes.open(QIODevice::ReadOnly));
        const QByteArray hash = QCryptographicHash::hash(antes.readAll(), QCryptographicHash::Sha1);
        antes.close();
        componentes.push_back(std::make_unique<TLmqNFe>());
        TNotasFiscais& set = componentes.back()->NotasFiscais();
        const QString prefixo = nome.left(2);
        const bool temNota = set.LoadFromFile(alvo);
        QFile depois(alvo);
        ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
        EXPECT_EQ(QCryptographicHash::hash(depois.readAll(), QCryptographicHash::Sha1), hash) << rotulo;
        // 39 declares a document type: refused whole.
        if (prefixo == QLatin1String("39")) {
            EXPECT_FALSE(temNota) << rotulo;
            EXPECT_TRUE(set.Resultado().dtd) << rotulo;
            continue;
        }
        if (eventos.contains(prefixo)) {
            EXPECT_FALSE(temNota) << rotulo;
            EXPECT_EQ(set.Resultado().tipo, DocumentoNfeXml::Tipo::Evento) << rotulo;
            EXPECT_FALSE(set.Resultado().eventos.empty()) << rotulo;
            continue;
        }
        ASSERT_TRUE(temNota) << rotulo;
        ASSERT_EQ(set.Count(), 1) << rotulo;
        ++comNota;
        const NotaFiscal& n = set.Items(0);
        notas[prefixo] = &n;
        const int mod = n.NFe.Ide.modelo;
        // Anything other than 65 counts as 55 here. The comparison with the list of NFC-e files
        // checks both directions: a 65 outside the list fails, and so does a listed file with
        // another model.
        if (mod == 65) ++modelo65;
        else ++modelo55;
        EXPECT_EQ(mod == 65, nfce.contains(prefixo)) << rotulo;
        const auto it = avisos.find(prefixo);
        const QStringList esperados = it == avisos.end() ? QStringList() : it->second;
        // The count and the fragments complete each other: the count catches an extra warning, the
        // fragments a wrong one. The order of the warnings is left open, since they are joined
        // before the search.
        EXPECT_EQ(n.Avisos.size(), esperados.size()) << rotulo << ": " << n.Avisos.join(" | ").toStdString();
        for (const QString& e : esperados)
            EXPECT_TRUE(n.Avisos.join(QLatin1Char('|')).contains(e)) << rotulo << " lacks " << e.toStdString();
    }
    // The totals tie together: 59 files less 6 events and the 1 refused for its document type
    // leave 52 with a note, and 8 of model 65 plus 44 others make 52 again.
    EXPECT_EQ(vistos, 59);
    EXPECT_EQ(comNota, 52);
    EXPECT_EQ(modelo65, 8);
    EXPECT_EQ(modelo55, 44);
    // operator[] on a map inserts a null pointer for a key that is absent, so the entry is
    // confirmed before it is dereferenced.
    ASSERT_EQ(notas.count("36"), 1u);
    EXPECT_EQ(notas["36"]->NFe.Det.Count(), 27);
    EXPECT_EQ(notas["36"]->Situacao, QStringLiteral("AUTORIZADA"));
    EXPECT_EQ(notas["01"]->NFe.Det.Count(), 57);
    EXPECT_EQ(notas["01"]->NFe.Total.ICMSTot.vNF, (Moeda{620868900, -4}));
    const TDupCollection& dups = notas["58"]->NFe.Cobr.Dup;
    ASSERT_EQ(dups.Count(), 12);
    // Positions count from zero, so Items(10) is the eleventh of the twelve, numbered "011".
    EXPECT_EQ(dups.Items(10).nDup, QStringLiteral("011"));
    // 9 January 2025: day 45666 (1 January 2025 is 45658).
    EXPECT_DOUBLE_EQ(dups.Items(10).dVenc, 45666);
    EXPECT_EQ(notas["58"]->NFe.Emit.xNome, QStringLiteral("FULANO & DE TAL LTDA"));
    EXPECT_EQ(notas["09"]->Situacao, QStringLiteral("CANCELADA"));
    EXPECT_EQ(notas["53"]->Situacao, QStringLiteral("CANCELADA"));
    EXPECT_EQ(notas["16"]->Situacao, QStringLiteral("DENEGADA"));
    EXPECT_EQ(notas["57"]->Situacao, QStringLiteral("AUTORIZADA"));
    // An authorized note need not have cStat 100: this one has 150 and still reads as AUTORIZADA.
    EXPECT_EQ(notas["57"]->NFe.procNFe.cStat, 150);
    EXPECT_EQ(notas["11"]->Situacao, QStringLiteral("NAO AUTORIZADA"));
    EXPECT_EQ(notas["48"]->Situacao, QStringLiteral("SEM PROTOCOLO"));
    // This file does have warnings about its protocol's cStat, yet its situation is the same as
    // that of a note with no protocol.
    EXPECT_EQ(notas["59"]->Situacao, QStringLiteral("SEM PROTOCOLO"));
}

// A note's original text from a stream or a file is, byte for byte, what
// the parser's raw print writes for the note: in the usual text its bytes
// read, in any other (blanks between tags, other quotes, entities the print
// writes otherwise, empty elements with an end tag, comments, CDATA, a
// byte-order mark, a code page) the print itself; signed as its text says.
TEST(NotasFiscais, ANotesOriginalTextIsWhatThePrintWrites) {
    const QByteArray declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const QString chave = Chave(1);
    // The inner text passes through QString, so a byte that is not valid UTF-8 comes out as the
    // replacement character. The windows-1252 case therefore puts its byte C7 in with replace(),
    // on the finished bytes.
    const auto nota = [&](const char* dentro, const char* atributos = "") {
        return (QStringLiteral("<NFe><infNFe versao=\"4.00\" Id=\"NFe") + chave + QStringLiteral("\"") +
                QString::fromUtf8(atributos) + QStringLiteral(">") + Ide(1) + QString::fromUtf8(dentro) +
                QStringLiteral("</infNFe></NFe>"))
            .toUtf8();
    };
    // Each text departs from the plain form in one small way. C5 BF is the long s, U+017F, which
    // Unicode case folding equates with "s"; with "signatures", "ds:Signature" and the word in
    // running text it tries the edges of the signature search. A change to how the original text
    // is taken should add its own case here.
    const QByteArray textos[] = {
        declaracao + nota(""),
        declaracao + nota("<infAdic><infCpl>PEDIDO 1 - S\xc3\x83O PAULO</infCpl></infAdic>"),
        declaracao + nota("<infAdic>\n  <infCpl>a</infCpl>\n</infAdic>"),
        declaracao + nota("<infAdic><infCpl></infCpl></infAdic>"),
        declaracao + nota("<infAdic><infCpl/><obsCont xCampo=\"c\"/></infAdic>"),
        declaracao + nota("<infAdic ><infCpl>a</infCpl ></infAdic>"),
        declaracao + nota("<infAdic><infCpl>a</infCpl><obsCont xCampo='c'><xTexto>t</xTexto></obsCont></infAdic>"),
        declaracao + nota("<infAdic><obsCont  xCampo=\"c\"><xTexto>t</xTexto></obsCont></infAdic>"),
        declaracao + nota("<infAdic><obsCont\nxCampo=\"c\"><xTexto>t</xTexto></obsCont></infAdic>"),
        declaracao + nota("<infAdic><obsCont xCampo = \"c\"><xTexto>t</xTexto></obsCont></infAdic>"),
        declaracao + nota("<infAdic><obsCont xCampo=\"a&amp;b &lt; &quot; > '\"><xTexto>t</xTexto></obsCont></infAdic>"),
        declaracao + nota("<infAdic><obsCont xCampo=\"a&gt;b\"><xTexto>t</xTexto></obsCont></infAdic>"),
        declaracao + nota("<infAdic><obsCont xCampo=\"a&apos;b\"><xTexto>t</xTexto></obsCont></infAdic>"),
        declaracao + nota("<infAdic><obsCont xCampo=\"a\tb\"><xTexto>t</xTexto></obsCont></infAdic>"),
        declaracao + nota("<infAdic><infCpl>a &amp; b &lt; c &gt; d \" '</infCpl></infAdic>"),
        declaracao + nota("<infAdic><infCpl>a &quot; b</infCpl></infAdic>"),
        declaracao + nota("<infAdic><infCpl>a &#65;&#x42;</infCpl></infAdic>"),
        declaracao + nota("<infAdic><infCpl>a > b</infCpl></infAdic>"),
        declaracao + nota("<infAdic><infCpl>l1\nl2\tx  </infCpl></infAdic>"),
        declaracao + nota("<infAdic><infCpl>l1\r\nl2</infCpl></infAdic>"),
        declaracao + nota("<infAdic><infCpl>&#13;l2</infCpl></infAdic>"),
        declaracao + nota("<infAdic><infCpl><!-- c -->a</infCpl></infAdic>"),
        declaracao + nota("<infAdic><infCpl><![CDATA[a<b]]></infCpl></infAdic>"),
        declaracao + nota("<?pi x?><infAdic><infCpl>a</infCpl></infAdic>"),
        declaracao + nota("", " xmlns:x=\"urn:x\""),
        declaracao + nota("<Signature><SignatureValue>x</SignatureValue></Signature>"),
        declaracao + nota("<SIGNATURE/>"),
        declaracao + nota("<signatures/>"),
        declaracao + nota("<ds:Signature/><sign/><infAdic><infCpl>signature &lt;signature</infCpl></infAdic>"),
        declaracao + nota("<\xC5\xBFignature/>"),
        declaracao + nota("<\xC5\xBFign/><Signature/>"),
        declaracao + nota("<infAdic><infCpl>a</infCpl></infAdic>\n<Signature/>"),
        "\xEF\xBB\xBF" + declaracao + nota("<infAdic><infCpl>a</infCpl></infAdic>"),
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + nota("<infAdic><infCpl>a</infCpl></infAdic>").replace("a</infCpl>", "\xC7</infCpl>"),
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + nota("<infAdic><infCpl>a</infCpl></infAdic>"),
        declaracao + nota("<infAdic><infCpl>\xC7</infCpl></infAdic>"),
        declaracao + Proc(QString::fromUtf8(nota("")) + Prot(chave, "100")).toUtf8(),
        declaracao + Proc(QString::fromUtf8(nota("")) + Prot(chave, "100")).toUtf8().replace("<protNFe", "\n<protNFe"),
    };
    for (const QByteArray& bytes : textos) {
        // The print of the document's note, as the parser reads the bytes.
        pugi::xml_document doc;
        ASSERT_TRUE(xml::CarregaXml(doc, bytes).ok) << bytes.constData();
        // The parser may hand over its output in several pieces, so each call appends and none
        // replaces what came before.
        struct Escritor : pugi::xml_writer {
            QByteArray bytes;
            void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), qsizetype(size)); }
        } escritor;
        // Printing starts at the root element, so an enveloped note is printed with its nfeProc
        // and protocol. The declaration lies outside that element and is not printed.
        doc.document_element().print(escritor, "", pugi::format_raw, pugi::encoding_utf8);
        // The declaration put in front says UTF-8 whatever the source said, because the print is
        // UTF-8 even for a windows-1252 text.
        const QString impresso = QString::fromUtf8(declaracao + escritor.bytes);

        QBuffer fluxo;
        fluxo.setData(bytes);
        ASSERT_TRUE(fluxo.open(QIODevice::ReadOnly));
        TLmqNFe lmq;
        ASSERT_TRUE(lmq.NotasFiscais().LoadFromStream(fluxo)) << bytes.constData();
        ASSERT_EQ(lmq.NotasFiscais().Count(), 1) << bytes.constData();
        EXPECT_EQ(lmq.NotasFiscais().Items(0).XMLOriginal, impresso) << bytes.constData();
        // The expected signed text is worked out from the print, not listed by case. The loader
        // must thus reach the same answer as XmlEstaAssinado gives for the printed note, including
        // the odd tag names.
        EXPECT_EQ(lmq.NotasFiscais().Items(0).XMLAssinado, XmlEstaAssinado(impresso) ? impresso : QString()) << bytes.constData();
    }
}

}  // namespace

namespace {

// What a load found, for two loads to be held against each other.
QStringList Achados(TNotasFiscais& notas) {
    QStringList out;
    const TResultadoCargaNFe& r = notas.Resultado();
    out << QStringLiteral("lidas=%1 raiz=%2 tipo=%3 invalido=%4 dtd=%5 eventos=%6")
               .arg(r.notasLidas)
               .arg(r.raiz)
               .arg(int(r.tipo))
               .arg(r.xmlInvalido)
               .arg(r.dtd)
               .arg(r.eventos.size());
    for (const auto& x : r.recusadas) out << QStringLiteral("recusada %1 %2: %3").arg(x.posicao).arg(x.id, x.mensagem);
    for (int i = 0; i < notas.Count(); ++i) {
        const NotaFiscal& n = notas.Items(i);
        // The note's text is an entry of its own and does not pass through arg(), so a percent
        // sign in it is kept as it is.
        out << QStringLiteral("%1 %2 nNF=%3 cStat=%4 %5 assinada=%6 [%7]")
                   .arg(i)
                   .arg(n.NFe.infNFe.ID)
                   .arg(n.NFe.Ide.nNF)
                   .arg(n.NFe.procNFe.cStat)
                   .arg(n.Situacao)
                   .arg(!n.XMLAssinado.isEmpty())
                   .arg(n.Avisos.join('|'))
            << n.XMLOriginal;
    }
    return out;
}

}  // namespace

// A file of many notes in their envelopes is read an envelope at a time;
// every other file is read whole. Either way a file gives what the same
// bytes give read whole from a stream: the same notes, texts, situations,
// warnings and refusals, in the same places.
TEST(NotasFiscais, AFileOfManyEnvelopesGivesWhatItsWholeReadingGives) {
    const QString a = Chave(1), b = Chave(2), c = Chave(3), d = Chave(4);
    const QString assinatura = QStringLiteral("<Signature><SignatureValue>x</SignatureValue></Signature>");
    // These envelopes hold traps for a reader that looks for tags as plain text: an envelope's
    // name in a comment, an end tag inside CDATA, a ">" inside an attribute value, and procNFe as
    // the envelope's name. The second note lacks its versao attribute and is the one refused, so
    // the positions after a refusal are compared too.
    const QString envelopes =
        Proc(Nfe(a, Ide(1)) + Prot(a, "100")) + QStringLiteral("\n<!-- <nfeProc> -->\n") +
        Proc(QStringLiteral("<NFe><infNFe Id=\"NFe%1\">%2</infNFe></NFe>").arg(b, Ide(2)) + Prot(b, "100")) +
        Proc(QStringLiteral("<NFe><infNFe versao=\"4.00\" Id=\"NFe%1\">%2<infAdic><infCpl><![CDATA[a </nfeProc> b]]>"
                            "</infCpl></infAdic></infNFe>%3</NFe>")
                 .arg(c, Ide(3), assinatura) +
             Prot(c, "101")) +
        QStringLiteral("<procNFe versao=\"4.00\" x=\"a>b\">") + Nfe(d, Ide(4)) + Prot(d, "100") + QStringLiteral("</procNFe>");
    const QByteArray declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    struct Caso {
        const char* nome;
        QByteArray bytes;
    };
    // The cases vary what surrounds the envelopes: an event, a bare note, loose text, another
    // encoding, a root that never closes, or no root around them. None states an expected result,
    // since the whole reading from the stream supplies it.
    const Caso casos[] = {
        {"envelopes under one element, a refused note among them", declaracao + "<lote>" + envelopes.toUtf8() + "</lote>\n"},
        {"the same without declaration, behind a byte-order mark", "\xEF\xBB\xBF<lote>" + envelopes.toUtf8() + "</lote>"},
        {"an event beside the envelopes",
         declaracao + "<lote>" + envelopes.toUtf8() +
             "<procEventoNFe><evento><infEvento><chNFe>" + a.toUtf8() +
             "</chNFe><tpEvento>110111</tpEvento></infEvento></evento></procEventoNFe></lote>"},
        {"a note without envelope beside them", declaracao + "<lote>" + envelopes.toUtf8() + Nfe(Chave(5), Ide(5)).toUtf8() + "</lote>"},
        {"text between the envelopes", declaracao + "<lote>" + envelopes.toUtf8() + "texto</lote>"},
        {"an encoding of its own",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><lote>" + envelopes.toLatin1() + Proc(Nfe(Chave(6), "<ide><nNF>6</nNF><natOp>Devolu\xE7\xE3o</natOp></ide>")).toLatin1() + "</lote>"},
        {"an element that does not close", declaracao + "<lote>" + envelopes.toUtf8()},
        {"one envelope alone", Proc(Nfe(a, Ide(1)) + Prot(a, "100")).toUtf8()},
    };
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString arquivo = pasta.filePath(QStringLiteral("lote.xml"));
        {
            QFile f(arquivo);
            // The same name serves each case, so the file is emptied first; a shorter text would
            // otherwise keep the tail of the longer one before it.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(caso.bytes);
        }
        TLmqNFe doArquivo, doFluxo;
        // The return value is not checked, because what matters is that both ways agree, also
        // where a text is faulty. Agreement is judged from the findings below.
        doArquivo.NotasFiscais().LoadFromFile(arquivo);
        QByteArray bytes = caso.bytes;
        QBuffer fluxo(&bytes);
        ASSERT_TRUE(fluxo.open(QIODevice::ReadOnly));
        doFluxo.NotasFiscais().LoadFromStream(fluxo);
        // Joined into one string with line breaks, so a failure shows the differing lines and not
        // just that two lists differ.
        EXPECT_EQ(Achados(doArquivo.NotasFiscais()).join('\n').toStdString(),
                  Achados(doFluxo.NotasFiscais()).join('\n').toStdString());
        for (int i = 0; i < doArquivo.NotasFiscais().Count(); ++i)
            EXPECT_EQ(doArquivo.NotasFiscais().Items(i).NomeArq, arquivo) << i;
    }
}

// The notes of a set loaded are kept as their texts: the model is read
// when a note is asked for, the same each time, and a note folded again
// gives it again.
TEST(NotasFiscais, ANoteOfTheSetIsReadWhenItIsAskedFor) {
    const QString a = Chave(1), b = Chave(2);
    TLmqNFe lmq;
    TNotasFiscais& notas = lmq.NotasFiscais();
    ASSERT_TRUE(notas.LoadFromString(QStringLiteral("<lote>") + Proc(Nfe(a, Ide(1)) + Prot(a, "100")) +
                                     Proc(Nfe(b, Ide(2)) + Prot(b, "100")) + QStringLiteral("</lote>")));
    ASSERT_EQ(notas.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        // Dobrada and Dados look at a note without reading its model, so they can be used here
        // without changing what is being tested. Items would unfold it.
        EXPECT_TRUE(notas.Dobrada(i)) << i;
        EXPECT_TRUE(notas.Dados(i).XMLOriginal.isEmpty()) << "folded, the text is not held twice";
        // The Id and the situation are there while the note is folded, so a list of the notes can
        // be shown without reading each one.
        EXPECT_EQ(notas.Dados(i).Id, QStringLiteral("NFe") + (i ? b : a));
        EXPECT_EQ(notas.Dados(i).Situacao, QStringLiteral("AUTORIZADA"));
    }
    // Achados goes through Items for each note, which unfolds them all. Its result is kept to be
    // compared after the notes are folded again.
    const QStringList lidos = Achados(notas);  // every note asked for
    EXPECT_FALSE(notas.Dobrada(0));
    EXPECT_EQ(notas.Items(1).NFe.Ide.nNF, 2);
    // Folding drops the model, so a change made by hand to a loaded note would not come back: the
    // next reading starts from the text.
    for (int i = 0; i < 2; ++i) notas.Dobra(i);
    EXPECT_TRUE(notas.Dobrada(1));
    EXPECT_EQ(notas.Dados(1).NFe.Ide.nNF, 0) << "the model given up";
    // This call unfolds both notes once more and must find the same Ids, texts, situations and
    // warnings as the first time.
    EXPECT_EQ(Achados(notas), lidos);
    // A note added by hand has no text to read again: it is never folded.
    NotaFiscal& nova = notas.Add();
    nova.NFe.Ide.nNF = 77;
    // The call is accepted and does nothing for this note. Were the model dropped here, the number
    // 77 would be lost, as there is no text to get it back from.
    notas.Dobra(2);
    EXPECT_FALSE(notas.Dobrada(2));
    EXPECT_EQ(notas.Items(2).NFe.Ide.nNF, 77);
}
