#include "tools/xmlcontrol/Tdmmiraduto.h"

#include "common/QueryPool.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "ui/Dialogs.h"
#include "xml/LeituraXml.h"

#include <QFile>
#include <QFileInfo>

namespace miraduto {

Tdmmiraduto* dmmiraduto = nullptr;

using consulta::ErroConsulta;

namespace {

[[noreturn]] void Falha(const QString& texto) { throw ErroConsulta(texto); }

QString Mensagem(const std::exception& e) { return consulta::TextoDoErro(e); }

QString Nome(const pugi::xml_node& n) { return xml::NomeDoNo(n); }

bool NomeEmQualquerCaixa(const pugi::xml_node& n, const char* nome) {
    return Nome(n).compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

// A name as written, prefix included, or its local part: exact case.
bool MesmoNome(const QString& escrito, const char* nome) {
    const QString n = QLatin1String(nome);
    return escrito == n || escrito.section(QLatin1Char(':'), -1) == n;
}

pugi::xml_node Filho(const pugi::xml_node& n, int i) {
    int k = 0;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (k++ == i) return c;
    return {};
}

int NumeroDeFilhos(const pugi::xml_node& n) {
    int k = 0;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) ++k;
    return k;
}

pugi::xml_node FilhoPeloNome(const pugi::xml_node& n, const char* nome) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && MesmoNome(Nome(c), nome)) return c;
    return {};
}

pugi::xml_attribute AtributoPeloNome(const pugi::xml_node& n, const char* nome) {
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
        if (MesmoNome(QString::fromUtf8(a.name()), nome)) return a;
    return {};
}

// A node whose own children are one text; its text.
bool EhTexto(const pugi::xml_node& n) { return xml::EhElementoTexto(n); }

// The same path with its extension replaced (appended without one).
QString ComExtensao(const QString& arquivo, const QString& extensao) {
    const QFileInfo f(arquivo);
    const QString sufixo = f.suffix();
    if (sufixo.isEmpty() && !f.fileName().endsWith(QLatin1Char('.'))) return arquivo + extensao;
    return arquivo.left(arquivo.size() - sufixo.size() - 1) + extensao;
}

// "2013-04-25T10:15:00-03:00": characters 1-4, "-", 6-7, "-", 9-10.
QString DataXmlDoNode(const QString& t) {
    return t.mid(0, 4) + QLatin1Char('-') + t.mid(5, 2) + QLatin1Char('-') + t.mid(8, 2);
}

}  // namespace

Tdmmiraduto::Tdmmiraduto() : xmldoc(std::make_unique<pugi::xml_document>()) {}

Tdmmiraduto::~Tdmmiraduto() = default;

void Tdmmiraduto::Desativa() {
    documento_ = DocumentoNfeXml();
    documentoLido_ = true;
    xmldoc->reset();
    ativo_ = false;
}

bool Tdmmiraduto::Pergunta(const QString& texto) const { return !Silencioso && Rotinasgerais::Pergunta(texto); }

const DocumentoNfeXml& Tdmmiraduto::Documento() const {
    // The note is read from the document the first time it is asked for: an
    // XML file of any kind is only named by its nodes.
    if (!documentoLido_) {
        documento_ = LeDocumentoNfeXml(*xmldoc);
        documentoLido_ = true;
    }
    return documento_;
}

const NotaNfeXml* Tdmmiraduto::Nota() const {
    if (!ativo_ || Documento().notas.size() != 1) return nullptr;
    return &documento_.notas.front();
}

std::vector<pugi::xml_node> Tdmmiraduto::Topo() const {
    // The declaration, processing instructions and the document element; a
    // comment is no node of the document's kind (a file that opens with a
    // note about where it came from is still that kind of document).
    std::vector<pugi::xml_node> r;
    for (pugi::xml_node n = xmldoc->first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_comment) continue;
        if (n.type() != pugi::node_pcdata || !QString::fromUtf8(n.value()).trimmed().isEmpty()) r.push_back(n);
    }
    return r;
}

QByteArray Tdmmiraduto::LeArquivo(const QString& arquivo) {
    ArquivoXml = arquivo;
    QFile f(arquivo);
    // leitura [QFile]: an XML note, parsed whole; its lines only get CR LF ends
    if (!f.open(QIODevice::ReadOnly)) Falha(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser lido: ") + Rotinasgerais::MotivoFalhaArquivo(f));
    const QByteArray bytes = f.readAll();
    // Lines cut at CR, LF or CR LF, each followed by CR LF, copied a line
    // at a time.
    QByteArray junto;
    junto.reserve(bytes.size() + bytes.size() / 16 + 2);
    const char* c = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (c[i] != '\r' && c[i] != '\n') continue;
        junto.append(c + inicio, i - inicio).append("\r\n", 2);
        if (c[i] == '\r' && i + 1 < n && c[i + 1] == '\n') ++i;
        inicio = i + 1;
    }
    if (inicio < n) junto.append(c + inicio, n - inicio).append("\r\n", 2);
    return junto;
}

namespace {

QString Posicao(const xml::ResultadoXml& r) {
    return QStringLiteral(" (posição ") + QString::number(r.posicao) + QLatin1Char(')');
}

// Why a text the parser refused is no note, in words: an empty file; a text
// that does not open with markup, so no XML at all; a document cut short,
// whose fault lies in its last, unfinished tag or text (nothing after it
// opens or closes a tag); else the parser's reason. dados are the bytes the
// parser was given, whose offsets r holds.
QString MotivoTextoRecusado(const QByteArray& dados, const xml::ResultadoXml& r) {
    qsizetype i = dados.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < dados.size() && QChar::isSpace(uchar(dados.at(i)))) ++i;
    if (i == dados.size()) return QStringLiteral("arquivo vazio");
    if (dados.at(i) != '<') return QStringLiteral("não é XML: texto simples, sem marcação");
    const QByteArray resto = dados.mid(r.posicao + 1);
    if (!resto.contains('<') && !resto.contains('>'))
        return QStringLiteral("XML incompleto: o arquivo termina antes do fim do documento") + Posicao(r);
    return QStringLiteral("XML mal formado: ") + r.mensagem + Posicao(r);
}

}  // namespace

bool Tdmmiraduto::CarregaBytes(const QByteArray& bytes) {
    Desativa();
    const xml::ResultadoXml r = xml::CarregaXml(*xmldoc, bytes, xml::NosXml::ComComentarios);
    if (!r) {
        Desativa();
        pugi::xml_encoding codificacao;
        QString aviso;
        Motivo = MotivoTextoRecusado(xml::BytesParaParser(bytes, codificacao, aviso), r);
        Falha(r.mensagem + Posicao(r));
    }
    ativo_ = true;
    documentoLido_ = false;
    return true;
}

bool Tdmmiraduto::CarregaTexto(const QString& texto) {
    Desativa();
    const xml::ResultadoXml r = xml::CarregaTextoXml(*xmldoc, texto, xml::NosXml::ComComentarios);
    if (!r) {
        Desativa();
        // The parser was given the text without its mark, as UTF-8.
        Motivo = MotivoTextoRecusado((texto.startsWith(QChar(0xFEFF)) ? texto.mid(1) : texto).toUtf8(), r);
        Falha(r.mensagem + Posicao(r));
    }
    ativo_ = true;
    documentoLido_ = false;
    return true;
}

// ------------------------------------------------------------------ any XML

namespace {
// The any-XML open's answer to a text that does not parse: asked whether to
// rename the file to ".errxml"; a rename that fails is said so.
void OfereceRenomear(const QString& arquivo, bool silencioso) {
    if (silencioso || arquivo.isEmpty() || !Rotinasgerais::Pergunta(QStringLiteral("renomeia o arquivo com problema"))) return;
    const QString novo = ComExtensao(arquivo, QStringLiteral(".errxml"));
    // escrita [QFile::rename]: an XML file renamed as the user asked, its failure said
    if (!QFile::rename(arquivo, novo))
        ui::ShowMessage(QStringLiteral("arquivos ") + arquivo + QStringLiteral(" não pode ser renomeado para ") + novo);
}
}  // namespace

bool Tdmmiraduto::AbreTextoXmlQualquer(const QString& texto) {
    try {
        return CarregaTexto(texto);
    } catch (const std::exception& e) {
        OfereceRenomear(ArquivoXml, Silencioso);
        Falha(QStringLiteral("ERRO ROTINA Tdmmiraduto::AbreTextoXmlQualquer\n") + Mensagem(e));
    }
}

bool Tdmmiraduto::AbreArquivosXmlQualquer(const QString& arquivo) {
    try {
        const QByteArray bytes = LeArquivo(arquivo);
        try {
            return CarregaBytes(bytes);
        } catch (const std::exception& e) {
            OfereceRenomear(arquivo, Silencioso);
            Falha(QStringLiteral("ERRO ROTINA Tdmmiraduto::AbreTextoXmlQualquer\n") + Mensagem(e));
        }
    } catch (const std::exception& e) {
        if (Pergunta(QStringLiteral("arquivo xml ") + arquivo + QStringLiteral(" apresentou erro na abertura. Quer Vê.lo"))) {
            const QString renomeado = ComExtensao(arquivo, QStringLiteral(".errxml"));
            Rotinasgerais::AbreArquivo(QFileInfo::exists(arquivo) ? arquivo : renomeado);
        }
        Falha(QStringLiteral("ERRO ROTINA Tdmmiraduto::AbreArquivosXmlQualquer\n no arquivo ") + arquivo +
              QStringLiteral(" \n ") + Mensagem(e));
    }
}

namespace {
template <class F>
QString NomesDoTopo(F f) {
    try {
        return f();
    } catch (const std::exception& e) {
        Falha(QStringLiteral("ERRO ROTINA Tdmmiraduto::TipoArquivosXmlQualquer: Objeto xmldoc não está ativo\n ") +
              Mensagem(e));
    }
}
}  // namespace

QString Tdmmiraduto::TipoArquivosXmlQualquer() {
    return NomesDoTopo([&] {
        const auto t = Topo();
        return ativo_ && !t.empty() ? Nome(t[0]) : QString();
    });
}

QString Tdmmiraduto::PegaNode1XmlQualquer() {
    return NomesDoTopo([&] {
        const auto t = Topo();
        if (!ativo_ || t.empty()) return QString();
        return Nome(t.size() > 1 ? t[1] : t[0]);
    });
}

QString Tdmmiraduto::PegaNode0XmlNfe() { return TipoArquivosXmlQualquer(); }

QString Tdmmiraduto::PegaNode1XmlNfe() {
    // The nfeProc element as spelled in the file, whether a declaration or
    // anything else comes before it or nothing does.
    return NomesDoTopo([&] {
        if (!ativo_) return QString();
        for (const pugi::xml_node& n : Topo())
            if (n.type() == pugi::node_element) return NomeEmQualquerCaixa(n, "nfeProc") ? Nome(n) : QString();
        return QString();
    });
}

// --------------------------------------------------------------------- NF-e

bool Tdmmiraduto::EhNfeNormal() const {
    // An nfeProc document element holding its note.
    return Nota() && xml::MesmoNomeXml(Documento().raiz.name(), "nfeProc") && Nota()->nfe.parent() == documento_.raiz;
}

bool Tdmmiraduto::EhNfeProc() const {
    // ... and the note's protocol beside it, in either order.
    return EhNfeNormal() && Nota()->protNFe && Nota()->protNFe.parent() == documento_.raiz;
}

namespace {
// Why an event is not registrable: the element that holds it ("evento
// procEventoNFe"); an event element alone, its type outside the wrapper
// that would hold it ("evento 110110 fora de procEventoNFe").
QString MotivoEvento(const DocumentoNfeXml& d) {
    if (!xml::MesmoNomeXml(d.raiz.name(), "evento")) return QStringLiteral("evento ") + d.nomeRaiz;
    const QString tipo = d.eventos.empty() ? QString() : d.eventos.front().tipo;
    return QStringLiteral("evento ") + (tipo.isEmpty() ? QString() : tipo + QLatin1Char(' ')) +
           QStringLiteral("fora de procEventoNFe");
}
}  // namespace

bool Tdmmiraduto::AbreNfeCarregado() {
    // A note without its protocol, an event or any other document is not
    // registrable: no question, no rename.
    Motivo.clear();
    if (!EhNfeProc()) {
        if (EhNfeNormal()) Motivo = QStringLiteral("sem protNFe");
        else if (Documento().tipo == DocumentoNfeXml::Tipo::Evento) Motivo = MotivoEvento(documento_);
        else if (documento_.nomeRaiz.compare(QStringLiteral("NFe"), Qt::CaseInsensitive) == 0)
            Motivo = QStringLiteral("NFe fora de nfeProc");
        else Motivo = QStringLiteral("elemento raiz <") + documento_.nomeRaiz + QStringLiteral(">, não é NF-e");
        Desativa();
        return false;
    }
    LeVersaoXmlNfe();
    return true;
}

bool Tdmmiraduto::AbreTextoXmlNfe(const QString& texto) {
    Motivo.clear();
    try {
        CarregaTexto(texto);
        return AbreNfeCarregado();
    } catch (const std::exception& e) {
        Falha(QStringLiteral("ERRO ROTINA Tdmmiraduto::AbreTextoXmlNfe\n") + Mensagem(e));
    }
}

bool Tdmmiraduto::AbreArquivosXmlNfe(const QString& arquivo) {
    Motivo.clear();
    try {
        const QByteArray bytes = LeArquivo(arquivo);
        try {
            CarregaBytes(bytes);
            return AbreNfeCarregado();
        } catch (const std::exception& e) {
            Falha(QStringLiteral("ERRO ROTINA Tdmmiraduto::AbreTextoXmlNfe\n") + Mensagem(e));
        }
    } catch (const std::exception& e) {
        if (Pergunta(QStringLiteral("arquivo xml ") + arquivo + QStringLiteral(" apresentou erro na abertura. Quer Vê.lo")))
            Rotinasgerais::AbreArquivo(arquivo);
        // The outcome of this rename is not reported.
        if (Pergunta(QStringLiteral("renomeia tal arquivo")))
            QFile::rename(arquivo, ComExtensao(arquivo, QStringLiteral(".erroxml")));
        Falha(QStringLiteral("ERRO ROTINA Tdmmiraduto::AbreArquivosXmlNfe\n no arquivo ") + arquivo + QStringLiteral(" \n ") +
              Mensagem(e));
    }
}

void Tdmmiraduto::LeVersaoXmlNfe() {
    VersaoXml.clear();
    if (!ativo_) Falha(QStringLiteral("ERRO EM Tdmmiraduto::LeVersaoXmlNfe --> OBJETO xmldoc não está ativo"));
    if (!EhNfeProc()) Falha(QStringLiteral("ERRO EM Tdmmiraduto::LeVersaoXmlNfe --> arquivos xml mal formatado"));
    const pugi::xml_node proc = Documento().raiz;
    const pugi::xml_attribute v = AtributoPeloNome(proc, "versao");
    if (!v)
        Falha(QStringLiteral("ERRO ROTINA Tdmmiraduto::LeVersaoXmlNfe: Não foi encontrado o parameetro versao do node ") +
              Nome(proc));
    VersaoXml = QString::fromUtf8(v.value());
}

QString Tdmmiraduto::BuscaVersoesXml(const QString& arquivo) {
    try {
        VersaoXml.clear();
        // The open reads versao by name, whatever attribute comes first.
        if (!AbreArquivosXmlNfe(arquivo)) return QString();
        return VersaoXml;
    } catch (const std::exception& e) {
        Falha(QStringLiteral("ERRO ROTINA Tdmmiraduto::BuscaVersoesXml\n") + Mensagem(e));
    }
}

pugi::xml_node Tdmmiraduto::PegaNodeNfe() const { return EhNfeNormal() ? Nota()->nfe : pugi::xml_node(); }

QString Tdmmiraduto::PegaChave() {
    PegaChaveAcesso();
    return Nota()->chave;
}

QString Tdmmiraduto::PegaChaveAcesso() {
    try {
        if (!ativo_) Falha(QStringLiteral("ERRO EM Tdmmiraduto::PegaChaveAcesso --> OBJETO xmldoc não está ativo"));
        const pugi::xml_node nfe = PegaNodeNfe();
        if (!nfe) {
            if (Pergunta(QStringLiteral("arquivo ") + ArquivoXml +
                         QStringLiteral(" sem node NFE não foi encontrado. Quer ver o arquivo xml")))
                Rotinasgerais::AbreArquivo(ArquivoXml);
            Falha(QStringLiteral("ERRO ROTINA Tdmmiraduto::PegaChaveAcesso: parametro ID NÃO ENCONTRADO"));
        }
        const pugi::xml_attribute id = AtributoPeloNome(Nota()->infNFe, "Id");
        if (!id) {
            if (Pergunta(QStringLiteral("arquivo ") + ArquivoXml + QStringLiteral(" sem parametro id. Quer ver o arquivo xml")))
                Rotinasgerais::AbreArquivo(ArquivoXml);
            Falha(QStringLiteral("ERRO ROTINA Tdmmiraduto::PegaChaveAcesso: parametro ID NÃO ENCONTRADO"));
        }
        return QString::fromUtf8(id.value());
    } catch (const std::exception& e) {
        Falha(QStringLiteral("ERRO ROTINA Tdmmiraduto::PegaChaveAcesso ") + Mensagem(e));
    }
}

QString Tdmmiraduto::CnpjDoGrupo(int grupo, const char* operacao) {
    const QString nome = QLatin1String(operacao);
    if (!ativo_) Falha(QStringLiteral("ERRO EM Tdmmiraduto::") + nome + QStringLiteral(" --> OBJETO xmldoc não está ativo"));
    if (!Nota()) Falha(QStringLiteral("ERRO EM Tdmmiraduto::") + nome + QStringLiteral(" --> arquivo ") + ArquivoXml + QStringLiteral(" sem NF-e"));
    // The group and its identifier by name; a party without CNPJ or CPF
    // (a consumer, a foreign recipient, a note without recipient) is 0.
    const pugi::xml_node parte = FilhoPeloNome(Nota()->infNFe, grupo == 1 ? "emit" : "dest");
    pugi::xml_node n = FilhoPeloNome(parte, "CNPJ");
    if (!n) n = FilhoPeloNome(parte, "CPF");
    if (!n) return QStringLiteral("0");
    return EhTexto(n) ? xml::TextoDoElemento(n) : QStringLiteral("NodeName = ") + Nome(n);
}

QString Tdmmiraduto::PegaCnpjEmitente() { return CnpjDoGrupo(1, "PegaCnpjEmitente"); }

QString Tdmmiraduto::PegaCnpjDestinatario() { return CnpjDoGrupo(2, "PegaCnpjDestinatario"); }

QString Tdmmiraduto::PegaDataEmissao() {
    if (!ativo_) Falha(QStringLiteral("ERRO EM Tdmmiraduto::PegaDataEmissao --> OBJETO xmldoc não está ativo"));
    if (!Nota()) Falha(QStringLiteral("ERRO EM Tdmmiraduto::PegaDataEmissao --> arquivo ") + ArquivoXml + QStringLiteral(" sem NF-e"));
    // dhEmi or dEmi, whichever ide holds, whatever the version says.
    const pugi::xml_node ide = FilhoPeloNome(Nota()->infNFe, "ide");
    pugi::xml_node n = FilhoPeloNome(ide, "dhEmi");
    const bool comHora = bool(n);
    if (!n) n = FilhoPeloNome(ide, "dEmi");
    if (!n)
        Falha(QStringLiteral("ERRO EM Tdmmiraduto::PegaDataEmissao --> dhEmi ou dEmi não encontrado no arquivo ") + ArquivoXml);
    if (!EhTexto(n)) return QStringLiteral("NodeName = ") + Nome(n);
    const QString texto = xml::TextoDoElemento(n);
    return comHora ? DataXmlDoNode(texto) : texto;
}

QString Tdmmiraduto::PegaAnoEmissao() { return PegaDataEmissao().mid(0, 4); }

QString Tdmmiraduto::PegaMesEmissao() { return PegaDataEmissao().mid(5, 2); }

}  // namespace miraduto
