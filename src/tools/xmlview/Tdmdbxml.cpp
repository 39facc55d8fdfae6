/*
 * Opens an XML file, keeps both its parsed tree and its raw bytes, and walks the tree into the
 * note given at construction. AbreXml has to succeed first; CarregaNfeMem then empties the note
 * and starts the walk, which goes from PegaNfeProc through PegaNfe to PegaInfNfe, where a table
 * picks the reader of each group. LeGrupo is the loop that group readers can share. Nodes that no
 * reader expects become lines of the note through GuardaTextoNode. A failure is put to the user
 * once, at the nearest walk level, and ErroRelatado then unwinds the levels above.
 */
#include "tools/xmlview/Tdmdbxml.h"

#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "ui/Dialogs.h"
#include "xml/LeituraXml.h"

#include <QFile>
#include <QStringDecoder>

#include <exception>

namespace quindaral {

// Starts null, and nothing in this file creates the reader, so it must be assigned before it is
// used.
Tdmdbxml* dmdbxml = nullptr;

namespace {

const QString kFechado = QStringLiteral("documento xml não está aberto");

// Raised once an error was asked about, so the levels above it stop
// without asking again.
struct ErroRelatado {};

using Metodo = void (Tdmdbxml::*)(const pugi::xml_node&);
// A null leitor marks a tag that is known but passed over, which differs from a tag in no row:
// that one is noted as unforeseen.
struct LinhaInfNfe {
    const char* tag;
    Metodo leitor;
};
// infNFe's children in the order they are tested; avulsa, retirada,
// entrega and the groups after cobr are passed over without a line.
const LinhaInfNfe kInfNfe[] = {
    {"IDE", &Tdmdbxml::PegaIdeNfe},
    {"EMIT", &Tdmdbxml::PegaEmitNfe},
    {"AVULSA", nullptr},
    {"DEST", &Tdmdbxml::PegaDestNfe},
    {"RETIRADA", nullptr},
    {"ENTREGA", nullptr},
    {"DET", &Tdmdbxml::PegaDetNfe},
    {"TOTAL", &Tdmdbxml::PegaTotalNfe},
    {"TRANSP", &Tdmdbxml::PegaTranspNfe},
    {"COBR", &Tdmdbxml::PegaCobrNfe},
    {"INFADIC", nullptr},
    {"EXPORTA", nullptr},
    {"COMPRA", nullptr},
    {"CANA", nullptr},
};

// A null pugixml node has an empty name, so callers can pass the root of an empty document without
// testing it first.
bool Nome(const pugi::xml_node& no, const char* tag) { return xml::MesmoNomeXml(no.name(), tag); }

}  // namespace

Tdmdbxml::Tdmdbxml(TNfeMem& nota) : nota_(nota) {
    for (const LinhaInfNfe& l : kInfNfe) {
        LeitorInfNfe leitor{l.tag, nullptr};
        // Only rows with a method are wrapped. Wrapping a null one would give a non-empty
        // std::function, which PegaInfNfe would take for a reader and call. The method pointer is
        // captured by value, and the reader object comes in as an argument.
        if (l.leitor) leitor.leitor = [m = l.leitor](Tdmdbxml& d, const pugi::xml_node& n) { (d.*m)(n); };
        LeitoresInfNfe.push_back(std::move(leitor));
    }
    // protNFe is a child of nfeProc, not of infNFe, so it has its own slot outside the table.
    LeitorProtNfe = [](Tdmdbxml& d, const pugi::xml_node& n) { d.PegaProtNfe(n); };
}

void Tdmdbxml::AbreXml(const QString& arquivo) {
    // The old document is dropped before anything can fail, so an exception never leaves the
    // previous file looking open. Resetting the tree also invalidates nodes and attributes
    // obtained from it, including those kept in ListaAtributos. The name is stored early, so
    // NomeArquivo names the file even when opening fails.
    aberto_ = false;
    doc_.reset();
    bytes_.clear();
    arquivo_ = arquivo;
    QFile f(arquivo);
    // leitura [QFile]: an XML document, parsed whole by pugixml
    if (!f.open(QIODevice::ReadOnly))
        throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto: ") +
                                  Rotinasgerais::MotivoFalhaArquivo(f));
    QByteArray bytes = f.readAll();
    // Comment nodes are kept, so PegaPrimeiroNode can return one and the walk can meet them among
    // the children.
    const xml::ResultadoXml r = xml::CarregaXml(doc_, bytes, xml::NosXml::ComComentarios);
    if (!r) {
        // pugixml can leave a partial tree after a parse error; it is discarded so that a closed
        // reader holds no nodes.
        doc_.reset();
        throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não é um XML válido: ") +
                                  r.mensagem + QStringLiteral(" (posição ") + QString::number(r.posicao) +
                                  QLatin1Char(')'));
    }
    bytes_ = std::move(bytes);
    // Set last, once tree and bytes belong to the same file.
    aberto_ = true;
}

// True means closed and already reported, so callers just return. PegaPrimeiroNode and
// PegaNodeNfeProc test aberto_ themselves and stay silent.
bool Tdmdbxml::AvisaFechado() {
    if (aberto_) return false;
    ui::ShowMessage(kFechado);
    return true;
}

void Tdmdbxml::XmlParaLinhas(QStringList& linhas) {
    // A closed document leaves the caller's list as it was.
    if (AvisaFechado()) return;
    QString texto;
    // UTF-16 text is recognised by its two-byte mark, which mid(2) removes before decoding.
    if (bytes_.startsWith("\xFF\xFE") || bytes_.startsWith("\xFE\xFF")) {
        texto = QStringDecoder(bytes_.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE)
                    .decode(bytes_.mid(2));
    } else {
        // The bytes the parser took: UTF-8, a code-page text converted.
        pugi::xml_encoding codificacao;
        QString aviso;
        texto = QString::fromUtf8(xml::BytesParaParser(bytes_, codificacao, aviso));
        if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    }
    // Pairs must be replaced before single carriage returns, or each CRLF would become two line
    // breaks. "a", CRLF, "b", CRLF turns into two lines, since the final break is chopped below;
    // only one is removed, so a blank last line survives.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
    // leitura: the text of an XML already parsed, shown one line per row
    linhas = texto.split(QLatin1Char('\n'));
}

pugi::xml_node Tdmdbxml::PegaPrimeiroNode() const { return aberto_ ? doc_.first_child() : pugi::xml_node(); }

std::vector<pugi::xml_attribute> Tdmdbxml::PegaAtributos(const pugi::xml_node& no) {
    std::vector<pugi::xml_attribute> r;
    if (AvisaFechado()) return r;
    for (pugi::xml_attribute a = no.first_attribute(); a; a = a.next_attribute()) r.push_back(a);
    return r;
}

TInfDocXml Tdmdbxml::PegaInfDocXml() {
    TInfDocXml r;
    if (AvisaFechado()) return r;
    r.Version = xml::AtributoDaDeclaracao(doc_, "version");
    r.Encoding = xml::AtributoDaDeclaracao(doc_, "encoding");
    return r;
}

pugi::xml_node Tdmdbxml::PegaNodeNfeProc() const {
    if (!aberto_) return {};
    // document_element skips a declaration or comments ahead of the root, which first_child would
    // return instead.
    const pugi::xml_node raiz = doc_.document_element();
    return Nome(raiz, "NFEPROC") ? raiz : pugi::xml_node();
}

TInfNfeProc Tdmdbxml::PegaInfNfeProc() {
    TInfNfeProc r;
    if (AvisaFechado()) return r;
    // For a bare NFe proc is null; pugixml then yields empty attribute values, so both fields come
    // out empty without a test.
    const pugi::xml_node proc = PegaNodeNfeProc();
    r.Xmlns = QString::fromUtf8(proc.attribute("xmlns").value());
    r.Versao = QString::fromUtf8(proc.attribute("versao").value());
    return r;
}

bool Tdmdbxml::CarregaNfeMem() {
    // The note is emptied even when no document is open. The result is true in that case too, and
    // after a walk stopped by an error, so it does not tell whether the reading succeeded.
    nota_.Limpa();
    nota_.DocXml = PegaInfDocXml();
    nota_.NfeProc = PegaInfNfeProc();
    PegaNfeProc();
    return true;
}

bool Tdmdbxml::EhNfeNormal() const {
    const pugi::xml_node proc = PegaNodeNfeProc();
    bool nfe = false, prot = false;
    for (pugi::xml_node c = proc.first_child(); c; c = c.next_sibling()) {
        // The flags accumulate over all children, so order and repetition do not matter; an
        // nfeProc with NFe alone gives false. A closed document gives false without a message.
        nfe = nfe || Nome(c, "NFE");
        prot = prot || Nome(c, "PROTNFE");
    }
    return nfe && prot;
}

void Tdmdbxml::PerguntaErro(const char* nivel, const QString& mensagem) {
    const QString pergunta = QStringLiteral("Tdmdbxml::") + QLatin1String(nivel) +
                             QStringLiteral(": ERRO NO ARQUIVO XML:\n") + arquivo_ + QLatin1Char('\n') + mensagem +
                             QStringLiteral("\nquer ver o arquivo");
    if (Rotinasgerais::Pergunta(pergunta)) Rotinasgerais::AbreArquivo(arquivo_);
}

void Tdmdbxml::PegaNfeProc() {
    try {
        const pugi::xml_node proc = PegaNodeNfeProc();
        if (!proc) {
            // A bare NFe is read from its NFe level; any other document
            // (events, batches, a prefixed nfeProc) shows its element's name.
            const pugi::xml_node raiz = aberto_ ? doc_.document_element() : pugi::xml_node();
            if (Nome(raiz, "NFE"))
                PegaNfe(raiz);
            else if (raiz)
                GuardaTextoNode(QStringLiteral("Tdmdbxml::PegaNfeProc"), raiz);
            return;
        }
        for (pugi::xml_node c = proc.first_child(); c; c = c.next_sibling()) {
            if (Nome(c, "NFE"))
                PegaNfe(c);
            else if (Nome(c, "PROTNFE")) {
                // Calling an empty std::function would throw, so the test is what lets a cleared
                // slot pass protNFe over.
                if (LeitorProtNfe) LeitorProtNfe(*this, c);
            } else
                GuardaTextoNode(QStringLiteral("Tdmdbxml::PegaNfeProc::PROTNFE"), c);
        }
    } catch (const ErroRelatado&) {
    } catch (const std::exception& e) {
        // The walk ends at this level: an error already asked about is dropped above, and any
        // other standard exception becomes a question here instead of reaching the caller.
        PerguntaErro("PegaNfeProc", QString::fromUtf8(e.what()));
    }
}

void Tdmdbxml::PegaNfe(const pugi::xml_node& nfe) {
    try {
        for (pugi::xml_node c = nfe.first_child(); c; c = c.next_sibling()) {
            if (Nome(c, "INFNFE"))
                PegaInfNfe(c);
            else if (Nome(c, "SIGNATURE"))
                PegaSignatureNfe(c);
            else
                GuardaTextoNode(QStringLiteral("PegaNfe::"), c);
        }
    } catch (const ErroRelatado&) {
        // ErroRelatado does not derive from std::exception, so it passes up unchanged and no
        // second question is asked.
        throw;
    } catch (const std::exception& e) {
        PerguntaErro("PegaNfe", QString::fromUtf8(e.what()));
        throw ErroRelatado{};
    }
}

void Tdmdbxml::PegaInfNfe(const pugi::xml_node& infNFe) {
    try {
        ListaAtributos = PegaAtributos(infNFe);
        // By place, not by name; a missing one leaves its text empty.
        nota_.InfNfe.Atributo1 = ListaAtributos.size() > 0 ? QString::fromUtf8(ListaAtributos[0].value()) : QString();
        nota_.InfNfe.Atributo2 = ListaAtributos.size() > 1 ? QString::fromUtf8(ListaAtributos[1].value()) : QString();
        if (!infNFe.first_child()) {
            // The attributes are already stored by now, so an infNFe without children still leaves
            // them in the note.
            nota_.AdicionaNaoPrevisto(QStringLiteral("PegaInfNfe::sem itens"), QString());
            return;
        }
        for (pugi::xml_node c = infNFe.first_child(); c; c = c.next_sibling()) {
            // Three outcomes follow: no row notes the child, a row without a reader skips it
            // silently, and a row with one calls it. The pointer refers into LeitoresInfNfe, so a
            // reader must not add or remove rows while it runs.
            const LeitorInfNfe* leitor = nullptr;
            for (const LeitorInfNfe& l : LeitoresInfNfe)
                if (Nome(c, l.tag)) {
                    leitor = &l;
                    break;
                }
            if (!leitor)
                GuardaTextoNode(QStringLiteral("PegaInfNfe"), c);
            else if (leitor->leitor)
                leitor->leitor(*this, c);
        }
    } catch (const ErroRelatado&) {
        throw;
    } catch (const std::exception& e) {
        PerguntaErro("PegaInfNfe", QString::fromUtf8(e.what()));
        // A failure in the reader of emit, for instance, is asked about here; PegaNfe rethrows the
        // marker and PegaNfeProc swallows it, so a protNFe that follows is not read.
        throw ErroRelatado{};
    }
}

void Tdmdbxml::GuardaTextoNode(const QString& rotulo, const pugi::xml_node& no) {
    if (xml::EhElementoTexto(no))
        nota_.AdicionaNaoPrevisto(rotulo, xml::TextoDoElemento(no));
    else
        nota_.AdicionaNaoPrevisto(rotulo + QStringLiteral(" / not IsTextElement"), xml::NomeDoNo(no));
}

void Tdmdbxml::LeGrupo(const GrupoXml& grupo, const pugi::xml_node& no) {
    try {
        // Fetched once, before the children, so sub-group readers must not destroy this record. A
        // group whose texto is Registro has to supply registro, because the pointer is used below
        // without a test.
        TXmlBaseTxt2* registro = grupo.registro ? &grupo.registro(*this) : nullptr;
        for (pugi::xml_node c = no.first_child(); c; c = c.next_sibling()) {
            const SubGrupoXml* sub = nullptr;
            for (const SubGrupoXml& s : grupo.subgrupos)
                if (Nome(c, s.tag)) {
                    sub = &s;
                    break;
                }
            // A matching sub-group wins over the text rule, even for a text child. Ignora drops
            // text children only; a child with any other content is still noted.
            if (sub)
                sub->leitor(*this, c);
            else if (grupo.texto == TextoFilho::Ignora && xml::EhElementoTexto(c)) {
            } else if (grupo.texto != TextoFilho::Despacha && xml::EhElementoTexto(c)) {
                // The element name keeps its written case: prefix "VEIC_" and child placa give
                // "VEIC_placa".
                const QString nome = QLatin1String(grupo.prefixo) + QString::fromUtf8(c.name());
                if (grupo.texto == TextoFilho::Nota)
                    GuardaTextoNode(nome, c);
                else
                    registro->AdicionaDado(nome, xml::TextoDoElemento(c));
            } else
                GuardaTextoNode(QLatin1String(grupo.rotulo), c);
        }
    } catch (const ErroRelatado&) {
        throw;
    } catch (const std::exception& e) {
        // The level above asks; the message names the reader.
        throw Rotinasgerais::Erro(QLatin1String(grupo.leitor) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}

}  // namespace quindaral
