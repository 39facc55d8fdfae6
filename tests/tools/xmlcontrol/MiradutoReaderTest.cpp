// Miraduto's XML reader: NF-e files of the accepted shape and the ones it
// refuses, the questions, renames and texts of its failures, and the names of
// any XML file's first nodes.

#include "MiradutoFixture.h"

#include "CorpusSupport.h"
#include "common/Rotinasgerais.h"
#include "tools/xmlcontrol/Tdmmiraduto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace miradutoteste;

namespace {

// Nfe() writes this key into the Id attribute behind the letters NFe. PegaChaveAcesso gives it
// with that prefix and PegaChave without it, so tests compare against both forms.
const char* const kChave = "29130412345678000199550010000000011000000010";

// A processed NF-e: declaration, nfeProc with its attributes, NFe then
// protNFe, infNFe with Id, ide with the date tag, emit and dest.
QByteArray Nfe(const QByteArray& atributosProc, const QByteArray& data, const QByteArray& emitente = "<CNPJ>12345678000199</CNPJ>",
               const QByteArray& id = QByteArray("Id=\"NFe") + kChave + "\"", const QByteArray& declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n",
               const char* proc = "nfeProc") {
    // The pieces are joined in a fixed layout that other tests rely on when they edit the result
    // by exact match: the default declaration ends in CR LF right before the root, and the
    // recipient's CNPJ follows <dest> directly. proc names both the start and the end tag, so a
    // change of its case keeps the document well formed. An empty data leaves ide with nNF alone.
    return declaracao + "<" + proc + " " + atributosProc + ">\n <NFe>\n  <infNFe " + id + " versao=\"4.00\">\n   <ide><nNF>1</nNF>" +
           data + "</ide>\n   <emit>" + emitente + "<xNome>EMIT</xNome></emit>\n   <dest><CNPJ>98765432000155</CNPJ></dest>\n  </infNFe>\n </NFe>\n"
           " <protNFe versao=\"4.00\"/>\n</" + proc + ">\n";
}

// One reader with everything it touches replaced for the test: a temporary folder for its files,
// scripted answers for its dialogs, and a recorder in place of the program that would show a file.
// Tests write a file with Arquivo, queue answers in dialogos, call r, then look at the questions
// asked, the files in pasta and the paths in vistos. Most loops build a new Leitor for each case
// so that no answer, path or reason carries over.
struct Leitor {
    Leitor() {
        // The opener is shared by the whole program, so the one it replaces is kept in anterior.
        // The lambda holds this, which ties the object to its address while the opener is
        // installed: a Leitor must stay where it was built.
        anterior = Rotinasgerais::DefineAbridorArquivo([this](const QString& c) { vistos << c; });
    }
    // Puts the earlier opener back before the members go, since a call after that would append to
    // a destroyed vistos. Two Leitor objects alive at once would have to end in the reverse order
    // of their creation.
    ~Leitor() { Rotinasgerais::DefineAbridorArquivo(anterior); }
    // Returns the path with native separators because the tests compare it character by character
    // with the reader's questions, error texts and ArquivoXml.
    QString Arquivo(const QString& nome, const QByteArray& bytes) {
        const QString c = QDir::toNativeSeparators(pasta.file(nome));
        Grava(c, bytes);
        return c;
    }
    // Turns a failure into its text so that it can be compared whole or by its start. Only
    // exceptions derived from std::exception are caught; anything else ends the test.
    QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        // A call that does not fail gives this marker, so a missing exception shows up as a plain
        // difference between two texts.
        return QStringLiteral("(nenhum erro)");
    }
    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    // Built from dialogos, so it must stay declared after it: members are built in the order of
    // declaration and destroyed in reverse, which ends the scope while the answers still exist.
    ui::DialogsScope escopo{dialogos};
    miraduto::Tdmmiraduto r;
    QStringList vistos;
    Rotinasgerais::AbridorArquivo anterior;
};

}  // namespace

// The versao attribute of the root decides which date tag is read: 2.00 takes dEmi unchanged, the
// other versions tried take dhEmi up to the T. Key and parties do not depend on the version.
TEST(MiradutoReader, AcceptedNfeGivesItsKeyPartiesAndDateByVersion) {
    struct Caso {
        QByteArray proc;
        QByteArray data;
        QString dataLida;
        const char* porque;
    };
    // The last case carries both tags with dEmi first, so reading 2014-12-01 shows that the
    // version picks the tag and not the order in the file.
    const Caso casos[] = {
        {"versao=\"4.00\"", "<dhEmi>2013-04-25T10:15:00-03:00</dhEmi>", "2013-04-25", "4.00: the date part of dhEmi"},
        {"versao=\"3.10\"", "<dhEmi>2013-04-25T10:15:00-03:00</dhEmi>", "2013-04-25", "3.10 as well"},
        {"versao=\"2.00\"", "<dEmi>25/04/2013</dEmi>", "25/04/2013", "2.00: dEmi exactly as written"},
        {"versao=\"9.99\"", "<dEmi>x</dEmi><dhEmi>2014-12-01T00:00:00</dhEmi>", "2014-12-01", "another version reads dhEmi"},
    };
    for (const Caso& c : casos) {
        Leitor l;
        const QString f = l.Arquivo(QStringLiteral("nota.xml"), Nfe(c.proc, c.data));
        ASSERT_TRUE(l.r.AbreArquivosXmlNfe(f)) << c.porque;
        EXPECT_TRUE(l.dialogos.shown().isEmpty()) << c.porque;
        EXPECT_EQ(l.r.PegaChaveAcesso(), QStringLiteral("NFe") + QLatin1String(kChave)) << c.porque;
        EXPECT_EQ(l.r.PegaCnpjEmitente(), QStringLiteral("12345678000199")) << c.porque;
        EXPECT_EQ(l.r.PegaCnpjDestinatario(), QStringLiteral("98765432000155")) << c.porque;
        EXPECT_EQ(l.r.PegaDataEmissao(), c.dataLida) << c.porque;
        // Year and month are cut by position, characters 0 to 3 and 5 to 6, whatever form the date
        // has. 2013-04-25 gives 2013 and 04; 25/04/2013, kept as written, gives 25/0 and /2.
        EXPECT_EQ(l.r.PegaAnoEmissao(), c.dataLida.left(4)) << c.porque;
        EXPECT_EQ(l.r.PegaMesEmissao(), c.dataLida.mid(5, 2)) << c.porque;
        EXPECT_EQ(l.r.ArquivoXml, f);
    }
}

// A document that parses but is not a processed note is no failure: AbreArquivosXmlNfe returns
// false, leaves the reason in Motivo and asks nothing. Exceptions are kept for text that does not
// parse or a file that cannot be read.
TEST(MiradutoReader, RegistrableIsAnNfeProcHoldingItsNoteAndProtocolAndNothingElseAsks) {
    struct Caso {
        QByteArray texto;
        bool registravel;
        const char* motivo;
        const char* porque;
    };
    // The smallest note the cases need: an Id, a date and an issuer, without a recipient. The same
    // text stands before protNFe, after it, alone and inside another root, so only its
    // surroundings change the answer.
    const QByteArray corpo = "<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"><ide><dhEmi>2019-03-05T10:00:00-03:00</dhEmi></ide>"
                             "<emit><CNPJ>1</CNPJ></emit></infNFe></NFe>";
    // The root element decides first, compared without regard to case, and then its children in
    // either order. enviNFe holds a complete NFe and is still refused because of its root, while a
    // bare NFe and an event have reasons of their own. An accepted file must leave Motivo empty.
    const Caso casos[] = {
        {"<?xml version=\"1.0\"?><nfeProc versao=\"4.00\">" + corpo + "<protNFe/></nfeProc>", true, "",
         "declaration, NFe, protNFe"},
        {"<nfeProc versao=\"4.00\">" + corpo + "<protNFe/></nfeProc>", true, "", "no declaration: the root element first"},
        {"<?xml version=\"1.0\"?><!-- c --><nfeProc versao=\"4.00\"><protNFe/>" + corpo + "</nfeProc>", true, "",
         "a comment before it, protNFe first"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?><NFEPROC versao=\"4.00\">" + corpo + "<protNFe/></NFEPROC>", true, "",
         "a byte-order mark; the name in capitals"},
        {"<?xml version=\"1.0\"?><nfeProc versao=\"4.00\">" + corpo + "</nfeProc>", false, "sem protNFe",
         "NFe alone: no protocol"},
        {"<?xml version=\"1.0\"?>" + corpo, false, "NFe fora de nfeProc", "a bare NFe"},
        {"<?xml version=\"1.0\"?><procEventoNFe versao=\"1.00\"><evento/><retEvento/></procEventoNFe>", false,
         "evento procEventoNFe", "an event"},
        {"<?xml version=\"1.0\"?><enviNFe>" + corpo + "</enviNFe>", false, "elemento raiz <enviNFe>, não é NF-e",
         "a batch sent: its element named, no document of that name"},
        {"<?xml version=\"1.0\"?><pedido/>", false, "elemento raiz <pedido>, não é NF-e", "another document"},
    };
    for (const Caso& c : casos) {
        Leitor l;
        const QString f = l.Arquivo(QStringLiteral("n.xml"), c.texto);
        EXPECT_EQ(l.r.AbreArquivosXmlNfe(f), c.registravel) << c.porque;
        EXPECT_EQ(l.r.Motivo, QString::fromUtf8(c.motivo)) << c.porque;
        EXPECT_TRUE(l.dialogos.shown().isEmpty()) << c.porque;
        // The bytes are compared, not just the name, so neither the line break added while reading
        // nor any change of encoding may be written back to the file.
        EXPECT_EQ(Le(f), c.texto) << "the file is left as it was: " << c.porque;
        // Date and version are asked for only where the note was accepted; the accepted cases
        // share corpo and versao 4.00, so one expected value serves them all.
        if (c.registravel) {
            EXPECT_EQ(l.r.PegaDataEmissao(), QStringLiteral("2019-03-05")) << c.porque;
            EXPECT_EQ(l.r.VersaoXml, QStringLiteral("4.00")) << c.porque;
        }
    }
}

// With Silencioso off, a text that does not parse leads to two questions, first to view the file
// and then to rename it, and the exception is raised all the same. With it on, only the exception
// remains.
TEST(MiradutoReader, FileThatCannotBeParsedAsksOutsideARunAndNothingInsideIt) {
    Leitor l;
    const QString f = l.Arquivo(QStringLiteral("lixo.xml"), "<nfeProc><<");
    // Answers are queued before the call, in the order of the questions: the first yes is for
    // viewing, the second for renaming.
    l.dialogos.answerYes().answerYes();
    const QString e = l.Erro([&] { l.r.AbreArquivosXmlNfe(f); });
    EXPECT_EQ(l.dialogos.questions(),
              (QStringList{"arquivo xml " + f + " apresentou erro na abertura. Quer Vê.lo?", "renomeia tal arquivo?"}));
    // The outer routine adds the file's path in front of the inner routine's message. Only this
    // start is compared, since what follows is the parser's own text.
    EXPECT_TRUE(e.startsWith(QStringLiteral("ERRO ROTINA Tdmmiraduto::AbreArquivosXmlNfe\n no arquivo ") + f +
                             QStringLiteral(" \n ERRO ROTINA Tdmmiraduto::AbreTextoXmlNfe\n")))
        << e;
    // The viewer gets the old name because the viewing comes before the rename to .erroxml.
    // AbreArquivosXmlQualquer works the other way round and uses the extension .errxml.
    EXPECT_EQ(l.vistos, QStringList{f});
    EXPECT_TRUE(QFileInfo::exists(l.pasta.file(QStringLiteral("lixo.erroxml"))));

    const QString g = l.Arquivo(QStringLiteral("lixo2.xml"), "<<");
    // The same Leitor goes on, so the questions and the path of the first half must be emptied
    // before their absence can prove anything.
    l.dialogos.clear();
    l.vistos.clear();
    l.r.Silencioso = true;
    EXPECT_THROW(l.r.AbreArquivosXmlNfe(g), std::exception);
    EXPECT_TRUE(l.dialogos.shown().isEmpty());
    EXPECT_TRUE(l.vistos.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(g)) << "no rename inside a run";
}

// A text the parser refuses is named in words for the lists a user reads;
// the failure raised keeps the parser's reason. Each file gets a line break
// at its end as it is read, so the positions count one line of text plus
// CR LF.
TEST(MiradutoReader, ATextThatDoesNotParseIsNamedInWords) {
    struct Caso {
        QByteArray texto;
        const char* motivo;
    };
    // Positions count from 0. In <a></b> 5 is the letter b, and in <<< 1 is the second sign. In
    // the text cut inside Id, the declaration takes 21 characters, nfeProc 23, NFe 5 and <infNFe
    // Id=" 12, so 61 is the first character of the value. The declaration alone gives 21 plus CR
    // LF, 23. Text that begins with words counts as plain text even when << follows.
    const Caso casos[] = {
        {"", "arquivo vazio"},
        {"  \r\n\t\n", "arquivo vazio"},
        // Without the mark skipped its bytes would read as text.
        {"\xEF\xBB\xBF", "arquivo vazio"},
        {"isto n\xC3\xA3o \xC3\xA9 xml <<", "não é XML: texto simples, sem marcação"},
        // Blanks before the markup are passed over.
        {"  \n<nfeProc>", "XML incompleto: o arquivo termina antes do fim do documento (posição 14)"},
        // Cut inside the value of an attribute: the parser stops at the value.
        {"<?xml version=\"1.0\"?><nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe2913",
         "XML incompleto: o arquivo termina antes do fim do documento (posição 61)"},
        // Cut after a start tag: the parser stops at the last character.
        {"<?xml version=\"1.0\"?><nfeProc versao=\"4.00\"><NFe>",
         "XML incompleto: o arquivo termina antes do fim do documento (posição 50)"},
        // The declaration alone: nothing after it.
        {"<?xml version=\"1.0\"?>", "XML incompleto: o arquivo termina antes do fim do documento (posição 23)"},
        // Tags that do not close each other, with more markup after the fault.
        {"<a></b>", "XML mal formado: Start-end tags mismatch (posição 5)"},
        {"<<<", "XML mal formado: Could not determine tag type (posição 1)"},
    };
    for (const Caso& c : casos) {
        Leitor l;
        // Without this each refused file would bring up the questions about viewing and renaming,
        // for which no answers are queued here.
        l.r.Silencioso = true;
        const QString f = l.Arquivo(QStringLiteral("n.xml"), c.texto);
        const QString e = l.Erro([&] { l.r.AbreArquivosXmlNfe(f); });
        EXPECT_TRUE(e.startsWith(QStringLiteral("ERRO ROTINA Tdmmiraduto::AbreArquivosXmlNfe"))) << e << " / " << c.motivo;
        // Motivo is a field apart from the exception: the list reads the short wording there,
        // while the exception keeps the routine names and the parser's message.
        EXPECT_EQ(l.r.Motivo, QString::fromUtf8(c.motivo)) << c.texto.toStdString();
    }
    // A text given whole is named the same way.
    Leitor l;
    l.r.Silencioso = true;
    EXPECT_THROW(l.r.AbreTextoXmlNfe(QStringLiteral(" \n")), std::exception);
    EXPECT_EQ(l.r.Motivo, QStringLiteral("arquivo vazio"));
    // The second text on the same reader must replace the reason left by the first, arquivo vazio.
    EXPECT_THROW(l.r.AbreTextoXmlNfe(QStringLiteral("<a><b>")), std::exception);
    EXPECT_TRUE(l.r.Motivo.startsWith(QStringLiteral("XML incompleto: "))) << l.r.Motivo;
    // A file that cannot be read has no such reason: it is a failure.
    l.r.Motivo = QStringLiteral("antes");
    // Motivo was set to antes beforehand, so finding it empty shows that the call itself clears
    // it, and a reason from an earlier file cannot be taken for this one.
    EXPECT_THROW(l.r.AbreArquivosXmlNfe(l.pasta.file(QStringLiteral("nenhum.xml"))), std::exception);
    EXPECT_TRUE(l.r.Motivo.isEmpty()) << l.r.Motivo;
}

// BuscaVersoesXml takes a path and needs no earlier AbreArquivosXmlNfe on the reader. It finds
// versao by its name, whether xmlns stands before or after it, and accepts the root in capitals.
TEST(MiradutoReader, VersionIsReadByName) {
    Leitor l;
    struct Caso {
        QByteArray proc;
        const char* elemento;
    };
    const Caso casos[] = {
        {"versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "nfeProc"},
        {"xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"", "nfeProc"},
        {"versao=\"4.00\"", "NFEPROC"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(l.r.BuscaVersoesXml(l.Arquivo(QStringLiteral("v.xml"),
                                                Nfe(c.proc, "<dhEmi>2013-04-25</dhEmi>", "<CNPJ>1</CNPJ>", QByteArray("Id=\"NFe1\""),
                                                    "<?xml version=\"1.0\"?>", c.elemento))),
                  QStringLiteral("4.00"))
            << c.proc.constData();
    // A document without nfeProc has no version and gives an empty text rather than an exception.
    // Qt treats a null and an empty QString as equal, so either would pass.
    EXPECT_EQ(l.r.BuscaVersoesXml(l.Arquivo(QStringLiteral("n.xml"), "<?xml version=\"1.0\"?><outro/>")), QString());
}


TEST(MiradutoReader, PartiesByNameAndAMissingId) {
    Leitor l;
    struct Caso {
        QByteArray emitente;
        QString lido;
    };
    // CNPJ or CPF is found by name even when xNome comes first. With neither the answer is 0. A
    // CNPJ element without text of its own, empty or holding another element, gives the text
    // NodeName = CNPJ, so callers can receive something that is not a number.
    const Caso casos[] = {
        {"<CPF>01234567890</CPF>", "01234567890"},
        {"<xNome>SO NOME</xNome><CNPJ>12345678000199</CNPJ>", "12345678000199"},
        {"<idEstrangeiro>X1</idEstrangeiro>", "0"},
        {"<CNPJ></CNPJ>", "NodeName = CNPJ"},
        {"<CNPJ><x>1</x></CNPJ>", "NodeName = CNPJ"},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(l.r.AbreArquivosXmlNfe(l.Arquivo(QStringLiteral("p.xml"), Nfe("versao=\"4.00\"", "<dhEmi>2013-04-25</dhEmi>", c.emitente))));
        EXPECT_EQ(l.r.PegaCnpjEmitente(), c.lido);
    }
    // The attribute is called semId, so the search for Id finds nothing. The file still opens as a
    // valid note; the missing key is only noticed when PegaChaveAcesso asks for it.
    const QString f = l.Arquivo(QStringLiteral("semid.xml"), Nfe("versao=\"4.00\"", "<dhEmi>2013-04-25</dhEmi>",
                                                                  "<CNPJ>1</CNPJ>", "semId=\"1\""));
    ASSERT_TRUE(l.r.AbreArquivosXmlNfe(f));
    l.dialogos.answerNo();
    // The routine's name appears twice because the message raised inside is caught and wrapped
    // once more by the same routine. Answering no to the viewer does not prevent the exception.
    EXPECT_EQ(l.Erro([&] { l.r.PegaChaveAcesso(); }),
              QStringLiteral("ERRO ROTINA Tdmmiraduto::PegaChaveAcesso ERRO ROTINA Tdmmiraduto::PegaChaveAcesso: parametro ID "
                             "NÃO ENCONTRADO"));
    EXPECT_EQ(l.dialogos.questions(), QStringList{"arquivo " + f + " sem parametro id. Quer ver o arquivo xml?"});

    // A reader that never opened anything refuses both questions. PegaChaveAcesso wraps its
    // message as above, PegaDataEmissao raises it bare, so the two texts start differently.
    miraduto::Tdmmiraduto vazio;
    EXPECT_EQ(l.Erro([&] { vazio.PegaChaveAcesso(); }),
              QStringLiteral("ERRO ROTINA Tdmmiraduto::PegaChaveAcesso ERRO EM Tdmmiraduto::PegaChaveAcesso --> OBJETO "
                             "xmldoc não está ativo"));
    EXPECT_EQ(l.Erro([&] { vazio.PegaDataEmissao(); }),
              QStringLiteral("ERRO EM Tdmmiraduto::PegaDataEmissao --> OBJETO xmldoc não está ativo"));
}

TEST(MiradutoReader, AnyXmlNamesItsFirstNodesAndATextThatIsNoXmlIsRenamed) {
    Leitor l;
    ASSERT_TRUE(l.r.AbreArquivosXmlQualquer(l.Arquivo(QStringLiteral("x.xml"), "<?xml version=\"1.0\"?><!-- c --><raiz/>")));
    EXPECT_EQ(l.r.TipoArquivosXmlQualquer(), QStringLiteral("xml"));
    EXPECT_EQ(l.r.PegaNode1XmlQualquer(), QStringLiteral("raiz")) << "a comment is passed over";
    // The node name for an NF-e stays empty when the root is some other element, although
    // PegaNode1XmlQualquer has just named it.
    EXPECT_EQ(l.r.PegaNode1XmlNfe(), QString());
    // A text opened directly replaces the document of the file before it. Here no declaration
    // precedes the root, so the root is both the first node and the answer.
    ASSERT_TRUE(l.r.AbreTextoXmlQualquer(QStringLiteral("<raiz/>")));
    EXPECT_EQ(l.r.PegaNode1XmlQualquer(), QStringLiteral("raiz")) << "one node: the first";
    ASSERT_TRUE(l.r.AbreArquivosXmlQualquer(l.Arquivo(QStringLiteral("y.xml"), Nfe("versao=\"4.00\"", "", "", "", "<?xml version=\"1.0\"?>", "NFEPROC"))));
    EXPECT_EQ(l.r.PegaNode1XmlNfe(), QStringLiteral("NFEPROC")) << "as written";

    // Not XML: rename to .errxml, then view under the new name, then the error.
    const QString f = l.Arquivo(QStringLiteral("lixo.xml"), "isto não é xml <<");
    // Here the first yes is for the rename and the second for viewing, the reverse of
    // AbreArquivosXmlNfe.
    l.dialogos.answerYes().answerYes();
    const QString e = l.Erro([&] { l.r.AbreArquivosXmlQualquer(f); });
    const QString novo = QDir::toNativeSeparators(l.pasta.file(QStringLiteral("lixo.errxml")));
    // The second question still names the old path, although the file already has its new name
    // when it is asked; only the viewer receives the new one.
    EXPECT_EQ(l.dialogos.questions(),
              (QStringList{"renomeia o arquivo com problema?", "arquivo xml " + f + " apresentou erro na abertura. Quer Vê.lo?"}));
    EXPECT_TRUE(QFileInfo::exists(novo));
    EXPECT_EQ(l.vistos, QStringList{novo});
    EXPECT_TRUE(e.startsWith(QStringLiteral("ERRO ROTINA Tdmmiraduto::AbreArquivosXmlQualquer\n no arquivo ") + f +
                             QStringLiteral(" \n ERRO ROTINA Tdmmiraduto::AbreTextoXmlQualquer\n")))
        << e;
    // The failed opening also drops the document that was loaded before it, so no name from y.xml
    // can be read by mistake.
    EXPECT_FALSE(l.r.Ativo());

    // The rename's target taken: said so, the file keeps its name.
    const QString g = l.Arquivo(QStringLiteral("lixo2.xml"), "<<");
    // Occupies the target name beforehand, so that the rename the user agrees to cannot be carried
    // out.
    l.Arquivo(QStringLiteral("lixo2.errxml"), "ocupado");
    l.dialogos.clear();
    l.vistos.clear();
    l.dialogos.answerYes().answerYes();
    // The text of the exception is not needed here; Erro only keeps it from ending the test before
    // the message and the viewer are checked.
    l.Erro([&] { l.r.AbreArquivosXmlQualquer(g); });
    EXPECT_EQ(l.dialogos.messages(),
              QStringList{"arquivos " + g + " não pode ser renomeado para " +
                          QDir::toNativeSeparators(l.pasta.file(QStringLiteral("lixo2.errxml")))});
    EXPECT_EQ(l.vistos, QStringList{g});
}

TEST(MiradutoReader, RealProcessedNoteOfTheCorpus) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    Leitor l;
    const QString origem = testsupport::corpusPath(QStringLiteral("nfe/06_35260632409620000175550010000047661421415064-procNFe.xml"));
    const QString f = QDir::toNativeSeparators(l.pasta.file(QStringLiteral("nota.xml")));
    // The reader may rename what it opens, so it works on a copy and the corpus stays as it is.
    // QFile::copy does not overwrite, which the new temporary folder makes no obstacle.
    ASSERT_TRUE(QFile::copy(origem, f));
    ASSERT_TRUE(l.r.AbreArquivosXmlNfe(f));
    EXPECT_EQ(l.r.VersaoXml, QStringLiteral("4.00"));
    EXPECT_EQ(l.r.PegaChaveAcesso(), QStringLiteral("NFe35260632409620000175550010000047661421415064"));
    EXPECT_EQ(l.r.PegaCnpjEmitente(), QStringLiteral("32409620000175"));
    EXPECT_EQ(l.r.PegaCnpjDestinatario(), QStringLiteral("50188150000149"));
    EXPECT_EQ(l.r.PegaDataEmissao(), QStringLiteral("2026-06-15"));
    EXPECT_EQ(l.r.PegaMesEmissao(), QStringLiteral("06"));
}

TEST(MiradutoReader, ACodePageDeclarationIsReadAndADoctypeNeverReachesOutside) {
    Leitor l;
    // windows-1252, with "ç" as its one byte.
    QByteArray cp1252 = Nfe("versao=\"4.00\"", "<dhEmi>2019-03-05T10:00:00-03:00</dhEmi>",
                            "<CNPJ>12345678000199</CNPJ><xNome>A\xe7O</xNome>", QByteArray("Id=\"NFe") + kChave + "\"",
                            "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n");
    const QString f = l.Arquivo(QStringLiteral("cp.xml"), cp1252);
    ASSERT_TRUE(l.r.AbreArquivosXmlNfe(f));
    EXPECT_EQ(l.r.PegaCnpjEmitente(), QStringLiteral("12345678000199"));
    EXPECT_EQ(l.r.PegaChave(), QString::fromLatin1(kChave));

    // An external entity naming a file: the file is never read, its text is
    // in no value and nothing is asked.
    const QString marcador = l.Arquivo(QStringLiteral("marcador.txt"), "55555555000155");
    QByteArray doctype = Nfe("versao=\"4.00\"", "<dhEmi>2019-03-05T10:00:00-03:00</dhEmi>");
    doctype.replace("<dest><CNPJ>98765432000155</CNPJ>", "<dest><CNPJ>&marca;</CNPJ>");
    // Puts the DOCTYPE between declaration and root, the only place where it is allowed. The match
    // needs the CR LF that Nfe() writes there, and the path is turned to forward slashes because
    // it becomes part of a URL.
    doctype.replace("\r\n<nfeProc", "\r\n<!DOCTYPE nfeProc [<!ENTITY marca SYSTEM \"file://" +
                                        QDir::fromNativeSeparators(marcador).toUtf8() + "\">]>\r\n<nfeProc");
    // QByteArray::replace leaves the text unchanged when nothing matches, so without this check a
    // change in Nfe() would let the rest pass with no entity in the file.
    ASSERT_TRUE(doctype.contains("<!ENTITY marca SYSTEM")) << doctype.toStdString();
    const QString g = l.Arquivo(QStringLiteral("doctype.xml"), doctype);
    ASSERT_TRUE(l.r.AbreArquivosXmlNfe(g));
    EXPECT_EQ(l.r.PegaCnpjEmitente(), QStringLiteral("12345678000199"));
    // What the reader returns for the unresolved entity is left open; only the content of the
    // outside file is ruled out.
    EXPECT_FALSE(l.r.PegaCnpjDestinatario().contains(QStringLiteral("55555555000155")));
    EXPECT_TRUE(l.dialogos.shown().isEmpty());
}
