#include "imports/nfe/DocumentoNfeXml.h"

#include "xml/LeituraXml.h"

#include <cstring>

namespace {

using xml::MesmoNomeXml;

QString S(const char* t) { return QString::fromUtf8(t); }

bool NomeExato(const pugi::xml_node& no, const char* tag) { return std::strcmp(no.name(), tag) == 0; }

// The element of the tag's exact name below a node (the node excluded).
pugi::xml_node DescendenteExato(const pugi::xml_node& no, const char* tag) {
    return no.find_node([tag](const pugi::xml_node& n) { return NomeExato(n, tag); });
}

// A node whose name only matches the tag upper-cased while an element of
// the exact name lies inside it: a wrapper some exporters put around the
// note (<dados><nfe><nfeProc>...), not the element itself.
bool Envoltorio(const pugi::xml_node& no, const char* tag) {
    return MesmoNomeXml(no.name(), tag) && !NomeExato(no, tag) && DescendenteExato(no, tag);
}

// The child of that name: the one of the exact name first; else the first
// the upper-cased names match, or, when that one only wraps an element of
// the exact name, the element it wraps.
pugi::xml_node Filho(const pugi::xml_node& no, const char* tag) {
    pugi::xml_node parecido;
    for (pugi::xml_node f = no.first_child(); f; f = f.next_sibling()) {
        if (NomeExato(f, tag)) return f;
        if (!parecido && MesmoNomeXml(f.name(), tag)) parecido = f;
    }
    if (parecido && !NomeExato(parecido, tag))
        if (const pugi::xml_node dentro = DescendenteExato(parecido, tag)) return dentro;
    return parecido;
}

// The first element of that name below the node (the node itself included).
pugi::xml_node Descendente(const pugi::xml_node& no, const char* tag) {
    if (!no) return {};
    if (MesmoNomeXml(no.name(), tag)) return no;
    return no.find_node([tag](const pugi::xml_node& n) { return MesmoNomeXml(n.name(), tag); });
}

QString TextoDe(const pugi::xml_node& no, const char* tag) { return xml::TextoDoElemento(Descendente(no, tag)).trimmed(); }

bool EhEvento(const char* nome) {
    return MesmoNomeXml(nome, "procEventoNFe") || MesmoNomeXml(nome, "retEvento") || MesmoNomeXml(nome, "procCancNFe") ||
           MesmoNomeXml(nome, "evento");
}

EventoNfeXml Evento(const pugi::xml_node& evento, const QString& chaveNota) {
    EventoNfeXml e;
    e.no = evento;
    e.raiz = S(evento.name());
    const bool cancelamento = MesmoNomeXml(evento.name(), "procCancNFe");
    // The tax authority's answer: the node itself when it is one.
    const char* tagResposta = cancelamento ? "retCancNFe" : "retEvento";
    const pugi::xml_node resposta = MesmoNomeXml(evento.name(), tagResposta) ? evento : Filho(evento, tagResposta);
    e.chave = TextoDe(evento, "chNFe");
    if (e.chave.isEmpty()) e.chave = chaveNota;
    e.tipo = cancelamento ? QStringLiteral("110111") : TextoDe(evento, "tpEvento");
    e.sequencia = cancelamento ? QStringLiteral("1") : TextoDe(evento, "nSeqEvento");
    e.quando = cancelamento ? QString() : TextoDe(evento, "dhEvento");
    if (e.quando.isEmpty()) e.quando = TextoDe(resposta, cancelamento ? "dhRecbto" : "dhRegEvento");
    if (resposta) {
        e.cStat = TextoDe(resposta, "cStat");
        e.xMotivo = TextoDe(resposta, "xMotivo");
        e.nProt = TextoDe(resposta, "nProt");
    }
    return e;
}

void Protocolo(NotaNfeXml& n) {
    const pugi::xml_node infProt = Filho(n.protNFe, "infProt");
    if (!infProt) return;
    const ProtocoloNfeXml p = LeProtocoloNfeXml(infProt);
    n.idProtocolo = p.id;
    n.cStat = p.cStat;
    n.chaveProtocolo = p.chave;
    n.avisos << p.avisos;
}

bool EnvelopeDeNota(const pugi::xml_node& no) {
    return MesmoNomeXml(no.name(), "nfeProc") || MesmoNomeXml(no.name(), "procNFe");
}

// Walks the elements below `no` (not entering a note or an event) and
// gathers notes, events and the protocols that stand outside an envelope.
void Percorre(const pugi::xml_node& no, DocumentoNfeXml& d, std::vector<pugi::xml_node>& protocolosSoltos) {
    for (pugi::xml_node f = no.first_child(); f; f = f.next_sibling()) {
        if (f.type() != pugi::node_element) continue;
        // A wrapper named like the note or its envelope is walked through.
        if (Envoltorio(f, "NFe") || Envoltorio(f, "nfeProc") || Envoltorio(f, "protNFe")) {
            Percorre(f, d, protocolosSoltos);
        } else if (MesmoNomeXml(f.name(), "NFe")) {
            NotaNfeXml n;
            n.nfe = f;
            n.infNFe = Filho(f, "infNFe");
            d.notas.push_back(n);
            // Events some files carry inside the note itself.
            const QString chave = ChaveDoIdNfe(S(n.infNFe.attribute("Id").value()));
            for (pugi::xml_node e = f.first_child(); e; e = e.next_sibling())
                if (EhEvento(e.name())) d.eventos.push_back(Evento(e, chave));
        } else if (EhEvento(f.name())) {
            d.eventos.push_back(Evento(f, QString()));
        } else if (MesmoNomeXml(f.name(), "protNFe")) {
            if (!EnvelopeDeNota(no)) protocolosSoltos.push_back(f);
        } else {
            Percorre(f, d, protocolosSoltos);
        }
    }
}

}  // namespace

ProtocoloNfeXml LeProtocoloNfeXml(const pugi::xml_node& infProt) {
    ProtocoloNfeXml p;
    p.id = S(infProt.attribute("Id").value());
    for (pugi::xml_node f = infProt.first_child(); f; f = f.next_sibling()) {
        if (!xml::EhElementoTexto(f)) continue;
        if (MesmoNomeXml(f.name(), "cStat")) {
            // Only a status code is kept: any other text tells nothing of
            // the note's authorisation.
            const QString cstat = xml::TextoDoElemento(f).trimmed();
            if (AlgarismosNfe(cstat, 1, 5)) p.cStat = cstat;
            else p.avisos << QStringLiteral("protocolo com cStat '") + cstat + QStringLiteral("', que não é um código: ignorado");
        } else if (MesmoNomeXml(f.name(), "chNFe")) {
            p.chave = xml::TextoDoElemento(f).trimmed();
        } else if (MesmoNomeXml(f.name(), "Id") && p.id.isEmpty()) {
            p.id = xml::TextoDoElemento(f).trimmed();
        }
    }
    return p;
}

bool EventoNfeXml::CancelaNota() const {
    static const QStringList aceitos{"101", "135", "136", "151", "155"};
    return tipo == QLatin1String("110111") && aceitos.contains(cStat);
}

QString ChaveDoIdNfe(const QString& id) {
    return id.startsWith(QLatin1String("NFE"), Qt::CaseInsensitive) ? id.mid(3) : id;
}

QString SituacaoNfe(const QString& cstat, bool cancelada) {
    static const QStringList denegada{"110", "205", "301", "302", "303"};
    if (cancelada) return QStringLiteral("CANCELADA");
    if (cstat.isEmpty()) return QStringLiteral("SEM PROTOCOLO");
    if (denegada.contains(cstat)) return QStringLiteral("DENEGADA");
    if (cstat == QLatin1String("100") || cstat == QLatin1String("150")) return QStringLiteral("AUTORIZADA");
    return QStringLiteral("NAO AUTORIZADA");
}

bool AlgarismosNfe(QStringView texto, qsizetype minimo, qsizetype maximo) {
    if (texto.endsWith(u'\n')) texto.chop(1);
    if (texto.size() < minimo || texto.size() > maximo) return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

int DigitoChaveNfe(const QString& chave) {
    if (!AlgarismosNfe(chave, 43, 44)) return -1;
    int soma = 0, peso = 2;
    for (int i = 42; i >= 0; --i) {
        soma += (chave[i].unicode() - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

DocumentoNfeXml LeDocumentoNfeXml(const pugi::xml_document& doc) {
    DocumentoNfeXml d;
    d.topo = xml::ElementosDoTopo(doc);
    d.raiz = doc.document_element();
    d.nomeRaiz = S(d.raiz.name());
    std::vector<pugi::xml_node> protocolosSoltos;
    Percorre(doc, d, protocolosSoltos);
    for (NotaNfeXml& n : d.notas) {
        n.id = S(n.infNFe.attribute("Id").value());
        n.chave = ChaveDoIdNfe(n.id);
        n.versao = S(n.infNFe.attribute("versao").value()).trimmed();
        // The envelope, through the wrappers named like the note.
        pugi::xml_node pai = n.nfe.parent();
        while (Envoltorio(pai, "NFe")) pai = pai.parent();
        if (EnvelopeDeNota(pai)) {
            n.envelope = pai;
            n.protNFe = Filho(pai, "protNFe");
            // The events an envelope holds beside its note are the note's.
            for (pugi::xml_node f = pai.first_child(); f; f = f.next_sibling())
                for (EventoNfeXml& e : d.eventos)
                    if (e.no == f && e.chave.isEmpty()) e.chave = n.chave;
        } else {
            for (const pugi::xml_node& p : protocolosSoltos)
                if (!n.chave.isEmpty() && TextoDe(p, "chNFe") == n.chave) {
                    n.protNFe = p;
                    break;
                }
        }
        Protocolo(n);
    }
    for (NotaNfeXml& n : d.notas) {
        for (const EventoNfeXml& e : d.eventos)
            if (!n.chave.isEmpty() && e.chave == n.chave && e.CancelaNota()) n.cancelada = true;
        n.situacao = SituacaoNfe(n.cStat, n.cancelada);
    }
    d.tipo = !d.notas.empty() ? DocumentoNfeXml::Tipo::Notas
             : !d.eventos.empty() ? DocumentoNfeXml::Tipo::Evento
                                  : DocumentoNfeXml::Tipo::Outro;
    return d;
}
