/*
 * Builds the import window on its own store and generates the NF-e XML that tests feed to it.
 * Document builders derive their keys from ChaveNota, so an authorised note, its bare form and its
 * cancellation agree for the same n. The store module is published through the global dmxmlfb2, so
 * two JanelaImportacao objects alive at once would compete for it.
 */
#include "ImportWindowFixture.h"

#include "imports/nfe/ContextoImportacaoXml.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "text/Cp1252.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QFile>
#include <QFileInfo>

namespace xmlteste {

JanelaImportacao::JanelaImportacao() {
    // Set before the window is constructed, so that code reached from its constructor already
    // finds this store in the global.
    dmxmlfb2 = armazem.xml.get();
    VarDbImpXML2.TextoServico = QStringLiteral("AUDITORIA 12/2026 - MERCADO BOM LTDA");
    janela = std::make_unique<TFrIniDllXmlNfe2>();
}

JanelaImportacao::~JanelaImportacao() {
    // The window goes first, while the global and the open database still exist. The global is
    // cleared last because armazem, which owns the module, is destroyed right after this body and
    // would leave it dangling.
    janela.reset();
    if (armazem.xml->BancoConectado()) armazem.xml->FechaBancoDeDados();
    dmxmlfb2 = nullptr;
}

QString ChaveNota(int n) {
    // 25 fixed digits + 9 for the number + 1 + 8 for the number again = 43. For n = 7 the tail is
    // 000000007, 1, 00000007. Padding never cuts, so n above 99999999 makes the key too long.
    const QString base = QStringLiteral("2911031122233300018155001") + QString::number(n).rightJustified(9, QLatin1Char('0')) +
                         QStringLiteral("1") + QString::number(n).rightJustified(8, QLatin1Char('0'));
    return base + QString::number(DigitoChaveNfe(base));
}

namespace {

// The emitter is inserted as is, so it must already be valid XML text: a bare & or < breaks the
// document. It is filled last, so a %1 inside it stays literal.
QString NFe(int n, const QString& emitente = QStringLiteral("EMPRESA EXEMPLO")) {
    return QStringLiteral("<NFe><infNFe Id=\"NFe%1\" versao=\"4.00\"><ide><cUF>29</cUF><nNF>%2</nNF><tpNF>1</tpNF>"
                          "<dEmi>2011-03-05</dEmi></ide><emit><CNPJ>11222333000181</CNPJ><xNome>%3</xNome>"
                          "<enderEmit><xMun>SALVADOR</xMun><UF>BA</UF></enderEmit></emit>"
                          "<det nItem=\"1\"><prod><cProd>P1</cProd><CFOP>5102</CFOP><vProd>10.00</vProd></prod>"
                          "<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><vICMS>1.70</vICMS></ICMS00></ICMS>"
                          "</imposto></det></infNFe></NFe>")
        .arg(ChaveNota(n))
        .arg(n)
        .arg(emitente);
}

QString NfeProc(int n, const QString& emitente) {
    // The arg calls bind to the protocol literal alone, leaving the note's text untouched. For n =
    // 600 nProt becomes 129110000000600.
    return QStringLiteral("<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">") + NFe(n, emitente) +
           QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><chNFe>%1</chNFe><nProt>1291100000%2</nProt>"
                          "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>")
               .arg(ChaveNota(n))
               .arg(n, 5, 10, QLatin1Char('0'));
}

const char* kDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

}  // namespace

QByteArray NotaAutorizada(int n, const QString& emitente) {
    return (QString::fromLatin1(kDeclaracao) + NfeProc(n, emitente)).toUtf8();
}

QByteArray NotaCp1252(int n, const QString& emitente) {
    // The declaration has to name the encoding of the bytes, so kDeclaracao, which says UTF-8,
    // cannot serve here.
    return text::Cp1252::encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>") + NfeProc(n, emitente));
}

QByteArray NfeSemProtocolo(int n) { return (QString::fromLatin1(kDeclaracao) + NFe(n)).toUtf8(); }

QByteArray CancelamentoNota(int n) {
    return (QString::fromLatin1(kDeclaracao) +
            QStringLiteral("<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento Id=\"ID110111%101\">"
                           "<chNFe>%1</chNFe><dhEvento>2011-03-06T10:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
                           "<nSeqEvento>1</nSeqEvento><detEvento><nProt>1</nProt></detEvento></infEvento></evento>"
                           "<retEvento versao=\"1.00\"><infEvento><cStat>135</cStat><xMotivo>Evento registrado</xMotivo>"
                           "<chNFe>%1</chNFe><nProt>129110000000099</nProt></infEvento></retEvento></procEventoNFe>")
                .arg(ChaveNota(n)))
        .toUtf8();
}

QString CaminhoNativo(const QString& caminho) { return QDir::toNativeSeparators(caminho); }

void ImportaPasta(JanelaImportacao& t, const QString& pasta, const QString& descricao) {
    TFrIniDllXmlNfe2& w = *t.janela;
    // Comes first because it empties the folder list and proposes its own description, which would
    // overwrite the values set below.
    w.Button3Click();
    w.Edit1->setText(descricao);
    w.ListBox1->addItem(CaminhoNativo(pasta));
    // Queued before the click, since the questions are asked while Button8Click runs.
    t.dialogos().answerYes().answerYes();
    w.Button8Click();
}

void GravaArquivo(const QString& caminho, const QByteArray& bytes) {
    // QFile creates the file but not its missing parent folders.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

}  // namespace xmlteste
