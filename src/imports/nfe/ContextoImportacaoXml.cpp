/*
 * Keeps the state of a batch and of its current file, and adds row keys to the records on their
 * way to the sink. IniciaVarsImportacaoXml reserves the store, AtribuiArquivoAtualXml resets the
 * file values and draws the note code, and the item, product and DI codes then advance as the note
 * is read. Tax and DI rows take their keys from those current values, so the order of calls
 * decides which item a row belongs to. Nodes the readers do not expect go to a table of their own.
 * ZeraImportacaoAtual confirms the work and frees the store.
 */
#include "imports/nfe/ContextoImportacaoXml.h"

#include "common/Rotinasgerais.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "common/Geralbrevanton_4.h"
#include "text/Cp1252.h"

#include <pugixml.hpp>

#include <QSet>

#include <cstring>
#include <utility>

namespace {

// The stores whose batch is running in this program.
QSet<QString>& ArmazensEmImportacao() {
    // One set for the whole program, shared by every context, which is how a context sees a batch
    // that another one has running.
    static QSet<QString> s;
    return s;
}

QString N(qint64 n) { return QString::number(n); }

}  // namespace

bool ContemMarcaXml(const QString& texto) { return texto.contains(QLatin1Char('>')); }

// Cuts by position and checks nothing: "2024-03-15T10:00:00" gives "15/03/2024", "2024-03" gives
// "/03/2024" and an empty text gives "//".
QString ConverteDataXml(const QString& texto) {
    return texto.mid(8, 2) + QLatin1Char('/') + texto.mid(5, 2) + QLatin1Char('/') + texto.left(4);
}

// The sink holds a pointer back to this context until the destructor clears it, and the destructor
// still calls the sink, so the sink must outlive the context.
ContextoImportacaoXml::ContextoImportacaoXml(SinkLinhasXml& sink, TNfeTxt2& nfe) : sink_(sink), nfe_(nfe) {
    sink_.AtribuiContexto(this);
    InicializaVarsArquivoXml();
}

// Gives up the reservation without confirming rows or marking the batch as ended; that is the work
// of ZeraImportacaoAtual.
ContextoImportacaoXml::~ContextoImportacaoXml() {
    Libera();
    sink_.AtribuiContexto(nullptr);
}

// ====================================================================== state

void ContextoImportacaoXml::InicializaVarsArquivoXml() {
    // The note code is not among the values reset here: AtribuiArquivoAtualXml draws a new one
    // right after this call.
    ItemAtualXml = 0;
    CodigoProdAtualXml = 0;
    CodigoDiAtualXml = 0;
    IdInfNfeAtualXml.clear();
    VersaoInfNfeAtualXml.clear();
    DeclVersionAtualXml.clear();
    DeclEncodingAtualXml.clear();
    VersaoNfeProcAtualXml.clear();
    VersaoProtNfeAtualXml.clear();
    IdInfProtAtualXml = QStringLiteral("0");
    DiretorioArquivoAtualXml.clear();
    NomeArquivoAtualXml.clear();
    PathCompletoAtualXml.clear();
    DataEmissaoAtualXml.clear();
    CnpjCpfEmitenteAtualXml.clear();
    UfEmitenteAtualXml.clear();
    MunicipioEmitenteAtualXml.clear();
    Avisos.clear();
    lugarEvento_.clear();
    lendoItem_ = false;
    trocasDoArquivo_.clear();
    trocadosNaoPrevistos_ = 0;
    // Next 0 and last -1 make an empty range, so until ReservaCodigosProd runs, GravaDetProdNfe
    // draws its codes one at a time.
    proximoCodigoProd_ = 0;
    ultimoCodigoProd_ = -1;
    // Records are numbered from 1. Their counts of replaced characters restart here because
    // CaracteresTrocadosArquivo adds them up per file.
    for (int n = 1; n <= TNfeTxt2::NumeroRegistros; ++n) nfe_.Registro(n).ZeraTrocados();
}

void ContextoImportacaoXml::InicializaVarsImportaXml() {
    // Must come first: it empties IdInfNfeAtualXml, which between files holds "0" instead.
    InicializaVarsArquivoXml();
    CodigoNfeAtualXml = 0;
    IdInfNfeAtualXml = QStringLiteral("0");
    DataImportacaoXml.clear();
    HoraImportacaoXml.clear();
    CodigoImportacaoXml = 0;
}

void ContextoImportacaoXml::IniciaVarsImportacaoXml(qint64 codigoImportacao) {
    const QString armazem = sink_.Identidade();
    // A sink without identity is not reserved at all, and a store this context already holds
    // passes without a second check.
    if (!armazem.isEmpty() && reservado_ != armazem) {
        if (ArmazensEmImportacao().contains(armazem))
            throw ErroImportacaoXml(QStringLiteral("uma importação de NF-e já está em andamento no banco de dados ") +
                                    armazem);
        // The store held before is given up only once the new one is known to be free, so a
        // refused start leaves the earlier reservation as it was.
        Libera();
        ArmazensEmImportacao().insert(armazem);
        reservado_ = armazem;
    }
    // The reset zeroes the batch code and clears date and time, so the three are filled in after
    // it.
    InicializaVarsImportaXml();
    DataImportacaoXml = Rotinasgerais::DataAtualTexto();
    HoraImportacaoXml = Rotinasgerais::HoraAtualTexto();
    CodigoImportacaoXml = codigoImportacao;
}

void ContextoImportacaoXml::Libera() {
    if (reservado_.isEmpty()) return;
    ArmazensEmImportacao().remove(reservado_);
    reservado_.clear();
}

void ContextoImportacaoXml::AtribuiArquivoAtualXml(const QString& diretorio, const QString& nome) {
    // Runs before the assignments below because it clears the folder, name and path they set.
    InicializaVarsArquivoXml();
    // Every file takes a code of its own from the store's generator, so no
    // two batches (nor a batch and a cut one) ever share a note code.
    CodigoNfeAtualXml = sink_.ProximoCodigoNota();
    DiretorioArquivoAtualXml = diretorio;
    NomeArquivoAtualXml = nome;
    PathCompletoAtualXml = PathArquivoAtualXml();
}

void ContextoImportacaoXml::ProximoItemXml() {
    ++ItemAtualXml;
    // The item's tax rows carry its own product code, never the previous
    // item's: 0 until its product row is written.
    CodigoProdAtualXml = 0;
}

void ContextoImportacaoXml::ReservaCodigosProd(int quantos) {
    // With nothing to reserve, the current range stays as it is.
    if (quantos <= 0) return;
    proximoCodigoProd_ = sink_.ReservaCodigos(nfe_.Prod.NomeTabela, quantos);
    // The range is inclusive: 3 codes starting at 501 give 501 to 503.
    ultimoCodigoProd_ = proximoCodigoProd_ + quantos - 1;
}

// The code stays current until the next call, so the DI row and its additions share it; call this
// before either is written.
void ContextoImportacaoXml::ProximoDiXml() { CodigoDiAtualXml = sink_.ProximoCodigo(nfe_.DetDi.NomeTabela); }

QString ContextoImportacaoXml::PathArquivoAtualXml() const {
    return MontaCaminho(DiretorioArquivoAtualXml, NomeArquivoAtualXml);
}

int ContextoImportacaoXml::CaracteresTrocadosArquivo() const {
    int n = 0;
    // Unexpected nodes have no record among the numbered ones, so their count is kept apart and
    // added at the end.
    for (int i = 1; i <= TNfeTxt2::NumeroRegistros; ++i) n += nfe_.Registro(i).CaracteresTrocados;
    return n + trocadosNaoPrevistos_;
}

QString ContextoImportacaoXml::LugarDasTrocas() const {
    // The cases go from the most specific down: batch row, then event, then note. While either of
    // the first two is set, the note and item values are not looked at.
    if (registrandoLote_) return QStringLiteral("importação ") + N(CodigoImportacaoXml);
    if (!lugarEvento_.isEmpty()) return lugarEvento_;
    QString nota = ChaveDoIdNfe(IdInfNfeAtualXml);
    // Without a key the number already read into the ide record serves, as in "nota 123, item 2".
    if (nota.isEmpty()) nota = nfe_.Ide.PegaValor(QStringLiteral("NNF")).trimmed();
    nota = nota.isEmpty() ? QStringLiteral("nota sem chave nem número") : QStringLiteral("nota ") + nota;
    if (lendoItem_) return nota + QStringLiteral(", item ") + N(ItemAtualXml);
    return nota;
}

bool ContextoImportacaoXml::TrocaNova(const QString& aviso) {
    // The whole text of the warning is the key, so the same replacement in another item, whose
    // text names that item, counts as new.
    if (trocasDoArquivo_.contains(aviso)) return false;
    trocasDoArquivo_.insert(aviso);
    return true;
}

// ==================================================================== writers

void ContextoImportacaoXml::GravaNota(TXmlBaseTxt2& r) {
    // Sets the note code just before delivery and leaves the record's other values alone; groups
    // that can occur again go through GravaRepetido.
    r.AdicionaDado(QStringLiteral("CODIGONFE"), textoNota_(CodigoNfeAtualXml));
    r.GravaDadosSql(sink_);
}

// Ties a row to its item by note code and item number, and with comProduto also by the code of the
// product row. That code is 0 until GravaDetProdNfe has run for the item; the row is then still
// written, with a warning.
void ContextoImportacaoXml::GravaItem(TXmlBaseTxt2& r, bool comProduto) {
    r.AdicionaDado(QStringLiteral("CODIGONFE"), textoNota_(CodigoNfeAtualXml));
    if (comProduto) {
        if (CodigoProdAtualXml == 0)
            Avisos << r.NomeTabela + QStringLiteral(": o item ") + N(ItemAtualXml) +
                          QStringLiteral(" não tem produto gravado; CODIGOITEM 0");
        r.AdicionaDado(QStringLiteral("CODIGOITEM"), textoProd_(CodigoProdAtualXml));
    }
    r.AdicionaDado(QStringLiteral("IDDET"), textoItem_(ItemAtualXml));
    r.GravaDadosSql(sink_);
}

void ContextoImportacaoXml::GravaRepetido(TXmlBaseTxt2& r) {
    // A repeated group: each occurrence starts empty, so an occurrence that
    // lacks a tag does not inherit the previous one's value.
    GravaNota(r);
    r.Limpa();
}

// This writer and the five after it add no key, unlike GravaNota: the row carries what the record
// already holds.
void ContextoImportacaoXml::GravaIdeNfe() { nfe_.Ide.GravaDadosSql(sink_); }
void ContextoImportacaoXml::GravaEmitNfe() { nfe_.Emit.GravaDadosSql(sink_); }
void ContextoImportacaoXml::GravaDestNfe() { nfe_.Dest.GravaDadosSql(sink_); }
void ContextoImportacaoXml::GravaAvulsaNfe() { nfe_.Avulsa.GravaDadosSql(sink_); }
void ContextoImportacaoXml::GravaRetiradaNfe() { nfe_.Retirada.GravaDadosSql(sink_); }
void ContextoImportacaoXml::GravaEntregaNfe() { nfe_.Entrega.GravaDadosSql(sink_); }

// Must run before the item's ICMS and IPI rows, which take their CODIGOITEM from the code assigned
// here. The emitter's data and the emission date are copied from the context, so they must be
// known by now.
void ContextoImportacaoXml::GravaDetProdNfe() {
    TXmlTxtProd2& p = nfe_.Prod;
    p.AdicionaDado(QStringLiteral("CODIGONFE"), textoNota_(CodigoNfeAtualXml));
    p.AtribuiDado(QStringLiteral("EMIT_CNPJ_CPF"), CnpjCpfEmitenteAtualXml);
    p.AtribuiDado(QStringLiteral("EMIT_UF"), UfEmitenteAtualXml);
    p.AtribuiDado(QStringLiteral("EMIT_MUNIC"), MunicipioEmitenteAtualXml);
    p.AtribuiDado(QStringLiteral("DATAEMI"), DataEmissaoAtualXml);
    p.AtribuiDado(QStringLiteral("IDDET"), textoItem_(ItemAtualXml));
    // The note's product codes were drawn at once when its reading began.
    CodigoProdAtualXml = proximoCodigoProd_ <= ultimoCodigoProd_ ? proximoCodigoProd_++ : sink_.ProximoCodigo(p.NomeTabela);
    p.AdicionaDado(QStringLiteral("CODIGO"), textoProd_(CodigoProdAtualXml));
    p.GravaDadosSql(sink_);
}

// CODIGOPROD holds the item number here, not the product code drawn in GravaDetProdNfe; CODIGO is
// the DI code that the additions refer to.
void ContextoImportacaoXml::GravaDetProdNfeDI() {
    TXmlTxtDetDi& d = nfe_.DetDi;
    d.AdicionaDado(QStringLiteral("CODIGOPROD"), N(ItemAtualXml));
    d.AdicionaDado(QStringLiteral("CODIGO"), N(CodigoDiAtualXml));
    GravaRepetido(d);
}

void ContextoImportacaoXml::GravaDetProdNfeDIAdi() {
    // Links the addition to the DI drawn last by ProximoDiXml.
    nfe_.DetDiAdi.AdicionaDado(QStringLiteral("CODIGODI"), N(CodigoDiAtualXml));
    GravaRepetido(nfe_.DetDiAdi);
}

// The rows of the ICMS variants carry the note code and item number but no CODIGOITEM; the general
// ICMS row and the IPI rows carry all three.
void ContextoImportacaoXml::GravaDetImpostoICMS00() { GravaItem(nfe_.ICMS00, false); }
void ContextoImportacaoXml::GravaDetImpostoICMS10() { GravaItem(nfe_.ICMS10, false); }
void ContextoImportacaoXml::GravaDetImpostoICMS20() { GravaItem(nfe_.ICMS20, false); }
void ContextoImportacaoXml::GravaDetImpostoICMS30() { GravaItem(nfe_.ICMS30, false); }
void ContextoImportacaoXml::GravaDetImpostoICMS40() { GravaItem(nfe_.ICMS40, false); }
void ContextoImportacaoXml::GravaDetImpostoICMS51() { GravaItem(nfe_.ICMS51, false); }
void ContextoImportacaoXml::GravaDetImpostoICMS60() { GravaItem(nfe_.ICMS60, false); }
void ContextoImportacaoXml::GravaDetImpostoICMS70() { GravaItem(nfe_.ICMS70, false); }
void ContextoImportacaoXml::GravaDetImpostoICMS90() { GravaItem(nfe_.ICMS90, false); }
void ContextoImportacaoXml::GravaDetImpostoICMSPART() { GravaItem(nfe_.ICMSPART, false); }
void ContextoImportacaoXml::GravaDetImpostoICMSST() { GravaItem(nfe_.ICMSST, false); }
void ContextoImportacaoXml::GravaDetImpostoICMSSN101() { GravaItem(nfe_.ICMSSN101, false); }
void ContextoImportacaoXml::GravaDetImpostoICMSSN102() { GravaItem(nfe_.ICMSSN102, false); }
void ContextoImportacaoXml::GravaDetImpostoICMSSN201() { GravaItem(nfe_.ICMSSN201, false); }
void ContextoImportacaoXml::GravaDetImpostoICMSSN202() { GravaItem(nfe_.ICMSSN202, false); }
void ContextoImportacaoXml::GravaDetImpostoICMSSN500() { GravaItem(nfe_.ICMSSN500, false); }
void ContextoImportacaoXml::GravaDetImpostoICMSSN900() { GravaItem(nfe_.ICMSSN900, false); }
void ContextoImportacaoXml::GravaDetImpostoNfeIcms() { GravaItem(nfe_.ICMS, true); }
void ContextoImportacaoXml::GravaDetImpostoIpiTribNfe() { GravaItem(nfe_.IPI, true); }
// Both IPI writers deliver the same record, so the taxed and untaxed cases end up in one table.
void ContextoImportacaoXml::GravaDetImpostoIpiNtNfe() { GravaItem(nfe_.IPI, true); }

void ContextoImportacaoXml::GravaDet_INFADPROD() {
    // As in the DI rows, CODIGOPROD is the item number.
    nfe_.InfAdProd.AdicionaDado(QStringLiteral("CODIGOPROD"), N(ItemAtualXml));
    GravaNota(nfe_.InfAdProd);
}

// From here on, groups written with GravaNota keep their values after delivery, while those
// written with GravaRepetido are emptied for the next occurrence.
void ContextoImportacaoXml::GravaTotalIcmsNfe() { GravaNota(nfe_.TotIcms); }
void ContextoImportacaoXml::GravaTranspNfe() { GravaNota(nfe_.Transp); }
void ContextoImportacaoXml::GravaTranspRetNfe() { GravaNota(nfe_.TranspRet); }
void ContextoImportacaoXml::GravaTranspReboqueNfe() { GravaRepetido(nfe_.TranspReb); }
void ContextoImportacaoXml::GravaTranspVolNfe() { GravaRepetido(nfe_.TranspVol); }
void ContextoImportacaoXml::GravaCobrFatNfe() { GravaNota(nfe_.CobFat); }
void ContextoImportacaoXml::GravaCobrDupNfe() { GravaRepetido(nfe_.CobDup); }
void ContextoImportacaoXml::GravaInfAdFiscoNfe() { GravaNota(nfe_.InfAdFisco); }
void ContextoImportacaoXml::GravaInfCplNfe() { GravaNota(nfe_.InfCpl); }
void ContextoImportacaoXml::GravaInfAdicObsCont() { GravaRepetido(nfe_.ObsCont); }
void ContextoImportacaoXml::GravaInfAdicObsFisco() { GravaRepetido(nfe_.ObsFisco); }

// ========================================================== unexpected nodes

QString ConteudoDoNoXml(const pugi::xml_node& node) {
    if (EhElementoTexto(node)) return TextoDoElemento(node);
    switch (node.type()) {
        case pugi::node_pcdata:
        case pugi::node_cdata: return QString::fromUtf8(node.value());
        case pugi::node_element:
            // An element with neither children nor attributes holds nothing; one with attributes
            // alone falls through to the markup below, so they are kept.
            if (!node.first_child() && !node.first_attribute()) return {};
            break;
        default: return {};
    }
    // A group (or an empty element with attributes): its markup as the file
    // holds it, without indentation.
    struct Texto : pugi::xml_writer {
        QByteArray bytes;
        // pugixml may deliver the markup in several pieces, so each is appended.
        void write(const void* dados, size_t tamanho) override {
            bytes.append(static_cast<const char*>(dados), qsizetype(tamanho));
        }
    } escrita;
    node.print(escrita, "", pugi::format_raw, pugi::encoding_utf8);
    return QString::fromUtf8(escrita.bytes);
}

// Stores one row for a node no reader knows. Replacement warnings and counts are held in locals
// until the sink accepts the row, so a refused row leaves neither in the file's log nor in its
// total.
void ContextoImportacaoXml::GravaNaoPrevisto(const QString& onde, const pugi::xml_node& node) {
    using Rotinasgerais::TrataStringFirebird;
    using Rotinasgerais::TrataNumeroFirebird;
    // ide and emit read ahead are read again in their turn; writing here too would store their
    // unexpected nodes twice.
    if (antecipando_) return;
    // A text element, the most frequent, through its one child.
    const char* bruto = TextoDoElementoXml(node);
    QString texto = bruto ? QString::fromUtf8(bruto) : ConteudoDoNoXml(node);
    const bool temTexto = !texto.isEmpty();
    int trocados = 0;
    // What the name and the text lose to '?' is named once the row is in.
    QStringList trocas;
    // Returns a text that fits the code page untouched. Otherwise it encodes and decodes it, so
    // "NΩ" becomes "N?", adds 1 to the count and notes the warning.
    auto cp1252 = [this, &trocados, &trocas](const QString& t, const QString& campo) {
        if (text::Cp1252::canEncode(t)) return t;
        int n = 0;
        const QString r = text::Cp1252::decode(text::Cp1252::encode(t, &n));
        trocados += n;
        sink_.AvisaTroca(QLatin1String(TabXml::X370_NAO_PREVISTOS), campo, text::Cp1252::unencodable(t), trocas);
        return r;
    };
    // A copy, because the cached name may be overwritten by a later element. The warning for the
    // text quotes this original spelling, not the one with '?'.
    const QString original = node.type() == pugi::node_element ? NomeDoElemento(node.name()) : NomeDoNo(node);
    const QString nome = cp1252(original, QStringLiteral("NODE_NAME"));
    if (temTexto) texto = cp1252(texto, QStringLiteral("NODE_TEXT (") + original + QLatin1Char(')'));
    static const QString tabela = QLatin1String(TabXml::X370_NAO_PREVISTOS);
    // Built in place: NULL for what Trim leaves empty (every character a
    // control or a blank).
    std::vector<fb::Value> valores(7);
    // One character above 32 is enough to store the whole text, outer blanks included: " A " is
    // kept as it is, while a tab and a line feed leave the value NULL.
    auto poe = [&valores](size_t i, const QString& t) {
        for (QChar c : t)
            if (c.unicode() > 32) {
                valores[i].storage().emplace<QString>(t);
                return;
            }
    };
    valores[0].storage().emplace<fb::Decimal>(fb::Decimal{CodigoNfeAtualXml, 0});
    poe(1, onde);
    poe(2, nome);
    if (temTexto) poe(3, texto);
    poe(4, IdInfNfeAtualXml);
    poe(5, DiretorioArquivoAtualXml);
    poe(6, NomeArquivoAtualXml);
    // One list for every row, so the sink finds its prepared statement at
    // once.
    static const std::vector<int> kTiposNaoPrevistos{TipoInteiroXml, TipoTextoXml, TipoTextoXml, TipoTextoXml,
                                                     TipoTextoXml,   TipoTextoXml, TipoTextoXml};
    // Columns, types and values are matched by position: index 3 is NODE_TEXT in all three. A new
    // column must be added at the same place in each.
    static const QStringList kColunas{"CODIGONFE", "ONDE", "NODE_NAME", "NODE_TEXT", "CHAVENFE", "DIR_ARQUIVO", "NOME_ARQUIVO"};
    try {
        QStringList avisos;
        // The folder and the name are the file's, whatever item the node
        // was met in: named once for the note.
        struct Volta {
            bool& lendo;
            // The flag is false during delivery, so LugarDasTrocas names the note without its
            // item, and the destructor restores it even when the sink throws.
            const bool antes;
            ~Volta() { lendo = antes; }
        } volta{lendoItem_, std::exchange(lendoItem_, false)};
        // The values are moved away here, which is why the report in the handler is built from the
        // original texts.
        sink_.EntregaLinha(tabela, kColunas, kTiposNaoPrevistos, std::move(valores), avisos);
        Avisos << trocas << avisos;
    } catch (const std::exception& e) {
        // The statement's text, only for the report of the row refused.
        ListaNaoPrevistos.clear();
        ListaNaoPrevistos << QStringLiteral("INSERT INTO ") + tabela << QStringLiteral("(") << QStringLiteral("CODIGONFE,")
                          << QStringLiteral("ONDE,") << QStringLiteral("NODE_NAME,") << QStringLiteral("NODE_TEXT,")
                          << QStringLiteral("CHAVENFE,") << QStringLiteral("DIR_ARQUIVO,") << QStringLiteral("NOME_ARQUIVO")
                          << QStringLiteral(") VALUES (") << TrataNumeroFirebird(N(CodigoNfeAtualXml)) + QLatin1Char(',')
                          << TrataStringFirebird(onde) + QLatin1Char(',') << TrataStringFirebird(nome) + QLatin1Char(',')
                          << (temTexto ? TrataStringFirebird(texto) + QLatin1Char(',') : QStringLiteral("NULL,"))
                          << TrataStringFirebird(IdInfNfeAtualXml) + QLatin1Char(',')
                          << TrataStringFirebird(DiretorioArquivoAtualXml) + QLatin1Char(',')
                          << TrataStringFirebird(NomeArquivoAtualXml) << QStringLiteral(")");
        throw ErroGravacaoXml(tabela, ListaNaoPrevistos,
                              QStringLiteral("ERRO ROTINA Tdmxmlfb2::GravaNaoPrevisto\n\n") + MensagemDaFalhaXml(e) +
                                  QStringLiteral("\n\n") + ListaNaoPrevistos.join(QLatin1Char('\n')));
    }
    // Reached only when the row was accepted, since the handler above always throws.
    trocadosNaoPrevistos_ += trocados;
}

const QString& ContextoImportacaoXml::Rotulo(const char* rotulo) {
    // Label addresses share 16 slots: 0x1048 shifted by 3 is 521, slot 9, and 0x10C8 lands there
    // too. The later label replaces the earlier one, so the returned reference holds its text only
    // until another label takes the slot.
    RotuloVisto& r = rotulos_[(reinterpret_cast<uintptr_t>(rotulo) >> 3) % kVistos];
    if (r.rotulo != rotulo) {
        r.rotulo = rotulo;
        r.texto = QString::fromUtf8(rotulo);
    }
    return r.texto;
}

const QString& ContextoImportacaoXml::NomeDoElemento(const char* nome) {
    const size_t n = std::strlen(nome);
    // The hash starts from the length and picks one of 16 slots: "A" gives 1 * 31 + 65 = 96 and
    // "Q" gives 112, both slot 0. The bytes are therefore compared before a stored name is reused.
    size_t h = n;
    for (size_t k = 0; k < n; ++k) h = h * 31 + uchar(nome[k]);
    NomeVisto& v = nomes_[h % kVistos];
    if (v.texto.isNull() || v.bytes.size() != n || std::memcmp(v.bytes.data(), nome, n) != 0) {
        v.bytes.assign(nome, n);
        v.texto = QString::fromUtf8(nome, qsizetype(n));
    }
    return v.texto;
}

// ======================================================================= end

void ContextoImportacaoXml::ZeraImportacaoAtual(bool concluida) {
    // Generators are adjusted before the confirmation. If any of these steps throws, the store
    // stays reserved until the destructor or a later successful call releases it.
    sink_.AcertaGerador(nfe_.Prod.NomeTabela);
    sink_.AcertaGerador(nfe_.DetDi.NomeTabela);
    sink_.Confirma();
    // Only once everything read is durable does the batch count as ended.
    if (loteIniciado_) sink_.TerminaLote(CodigoImportacaoXml, concluida);
    loteIniciado_ = false;
    InicializaVarsImportaXml();
    // Comes last, so that no other batch can enter the store before this one is fully closed.
    Libera();
}
