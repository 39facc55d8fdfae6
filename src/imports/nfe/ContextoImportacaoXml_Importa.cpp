// The NF-e import driver: one file at a time, parsed from its bytes (BOM,
// UTF-8/16, windows-1252 and ISO-8859-1 declarations; a DOCTYPE is passed
// over and its entities never resolved), recognised by its document element
// whatever precedes it, and stored as one unit: every row of a note is
// written inside one savepoint of the batch's transaction and undone whole
// when anything of it fails. The batch is made durable every few hundred
// notes or seconds and at its end. A file is only ever read.

#include "imports/nfe/ContextoImportacaoXml.h"

#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "fb/Error.h"
#include "fb/Unencodable.h"

#include <pugixml.hpp>

#include <QDateTime>
#include <QFile>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using R = ResultadoImportacaoXml;

QString S(const char* t) { return QString::fromUtf8(t); }

pugi::xml_node Filho(const pugi::xml_node& no, const char* tag) {
    for (pugi::xml_node f = no.first_child(); f; f = f.next_sibling())
        if (MesmoNomeXml(f.name(), tag)) return f;
    return {};
}

// The first element of that name below the node (the node itself included).
pugi::xml_node Descendente(const pugi::xml_node& no, const char* tag) {
    if (!no) return {};
    if (MesmoNomeXml(no.name(), tag)) return no;
    return no.find_node([tag](const pugi::xml_node& n) { return MesmoNomeXml(n.name(), tag); });
}

QString TextoDe(const pugi::xml_node& no, const char* tag) { return TextoDoElemento(Descendente(no, tag)).trimmed(); }

// Whether the name upper-cased is the tag (upper case): letter by letter
// for a name of ASCII alone, by the text's own upper case for any other
// (which may map a letter beyond ASCII onto one within it).
bool NomeMaiusculoXml(const char* nome, const char* tag) {
    for (const char* c = nome; *c; ++c)
        if (static_cast<unsigned char>(*c) >= 0x80) return S(nome).toUpper() == QLatin1String(tag);
    return MesmoNomeXml(nome, tag);
}

bool EhEvento(const char* nome) {
    return MesmoNomeXml(nome, "procEventoNFe") || MesmoNomeXml(nome, "retEvento");
}

fb::Value Texto(const QString& t) { return t.trimmed().isEmpty() ? fb::Value() : fb::Value(t); }
fb::Value Numero(qint64 n) { return fb::Value(fb::Decimal{n, 0}); }
fb::Value Inteiro(const QString& t) {
    return AlgarismosNfe(t, 1, 9) ? Numero(t.toLongLong()) : fb::Value();
}

// "attempted update on read-only database".
constexpr long kBancoSomenteLeitura = 335544765;

QString Situacao(const QString& cstat, bool cancelada) { return SituacaoNfe(cstat, cancelada); }
QString ChaveDoId(const QString& id) { return ChaveDoIdNfe(id); }

}  // namespace

QString NomeResultadoXml(ResultadoImportacaoXml::Tipo tipo) {
    switch (tipo) {
        case R::Tipo::Nota: return QStringLiteral("NOTA");
        case R::Tipo::Duplicada: return QStringLiteral("DUPLICADA");
        case R::Tipo::Evento: return QStringLiteral("EVENTO");
        case R::Tipo::EventoDuplicado: return QStringLiteral("EVENTO_DUPLICADO");
        case R::Tipo::NaoImportado: return QStringLiteral("NAO_IMPORTADO");
        case R::Tipo::XmlInvalido: return QStringLiteral("XML_INVALIDO");
        case R::Tipo::Erro: return QStringLiteral("ERRO");
        case R::Tipo::Ausente: return QStringLiteral("AUSENTE");
    }
    return {};
}


// ===================================================================== batch

bool ContextoImportacaoXml::InicializaImportaXmlNfe(const QString& diretorio, const QString& descricao) {
    InicializaVarsImportaXml();
    loteIniciado_ = false;
    AvisosDoLote.clear();
    // The description is the user's own text: a character the store cannot
    // hold refuses the batch before anything is written, in the database
    // layer's words. The folders are the file system's: they are stored
    // with "?" for such a character, and the batch's warnings name it.
    if (const QString recusa = fb::UnencodableRefusal(descricao, QStringLiteral("da descrição da importação"));
        !recusa.isEmpty()) {
        LogImportacao.clear();
        LogImportacao << QStringLiteral("a importação não pôde ser registrada no banco de dados: ") + recusa;
        return false;
    }
    try {
        const QString tabela = QLatin1String(TabXml::X000_0_IMPXML);
        const qint64 codigo = sink_.ProximoCodigo(tabela);
        IniciaVarsImportacaoXml(codigo);
        LogImportacao.clear();
        const QDate hoje = QDate::currentDate();
        const qint64 conexao = sink_.Conexao();
        QStringList avisos;
        registrandoLote_ = true;
        struct Fim {
            bool& b;
            ~Fim() { b = false; }
        } fim{registrandoLote_};
        sink_.GravaLinha(tabela, {"CODIGO", "DESCRICAO", "DIRETORIO", "DATA", "HORA", "CONTROLE", "CONEXAO"},
                         {TipoInteiroXml, TipoTextoXml, TipoTextoXml, TipoDataXml, TipoTextoXml, TipoInteiroXml,
                          TipoInteiroXml},
                         {Numero(codigo), Texto(descricao), Texto(diretorio),
                          fb::Value(hoje.toString(QStringLiteral("MM/dd/yyyy"))),
                          fb::Value(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))), Numero(0),
                          conexao > 0 ? Numero(conexao) : fb::Value()},
                         avisos);
        AvisosDoLote = avisos;
        sink_.Confirma();
        // The row is durable: the batch now holds the store (or is refused,
        // its row taken away again).
        sink_.ReservaLote(codigo);
        notasSemConfirmar_ = 0;
        ultimaConfirmacao_ = QDateTime::currentMSecsSinceEpoch();
        loteIniciado_ = true;
        return true;
    } catch (const std::exception& e) {
        LogImportacao << QStringLiteral("a importação não pôde ser registrada no banco de dados: ") + MotivoDaRecusaXml(e);
        return false;
    }
}

QString MotivoDaRecusaXml(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) {
        if (f->gdsCode() == kBancoSomenteLeitura || f->message().contains(QLatin1String("read-only database")))
            return QStringLiteral("o banco de dados está marcado somente para leitura, e nada pode ser gravado nele (") +
                   f->message() + QLatin1Char(')');
    }
    return MensagemDaFalhaXml(e);
}

ResultadoImportacaoXml ContextoImportacaoXml::Falha(ResultadoImportacaoXml r, const QString& leitor,
                                                   const std::exception& e) {
    const ErroLeituraXml erro = ErroLeituraXml::De(leitor, e);
    r.tipo = R::Tipo::Erro;
    r.leitor = erro.Leitor;
    r.tabela = erro.Tabela;
    r.mensagem = erro.Mensagem;
    LogImportacao << PathCompletoAtualXml + QStringLiteral(": ") + QString::fromStdString(erro.what());
    return r;
}

void ContextoImportacaoXml::ConfirmaSeDevido() {
    ++notasSemConfirmar_;
    const qint64 agora = QDateTime::currentMSecsSinceEpoch();
    if (notasSemConfirmar_ < NotasPorConfirmacao && agora - ultimaConfirmacao_ < qint64(SegundosPorConfirmacao) * 1000)
        return;
    sink_.Confirma();
    notasSemConfirmar_ = 0;
    ultimaConfirmacao_ = agora;
}

// ====================================================================== file

ResultadoImportacaoXml ContextoImportacaoXml::ImportaArquivoXml() {
    // Read whole at once, past the device's buffer: a file that is not there
    // (or is a folder) does not open.
    QFile f(PathCompletoAtualXml);
    // leitura [QFile]: an XML note, parsed whole by pugixml
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
    const QByteArray bytes = f.readAll();
    f.close();
    return ImportaDocumentoXml(bytes);
}

ResultadoImportacaoXml ContextoImportacaoXml::ImportaDocumentoXml(const QByteArray& bytes) {
    R r;
    if (!loteIniciado_) {
        // Without its batch row the notes would belong to no stored batch.
        r.tipo = R::Tipo::Erro;
        r.leitor = QStringLiteral("InicializaImportaXmlNfe");
        r.mensagem = QStringLiteral("nenhum lote de importação iniciado: o arquivo não foi lido");
        return r;
    }
    pugi::xml_document doc;
    const xml::ResultadoXml lido = xml::CarregaXml(doc, bytes);
    if (!lido.avisoCodificacao.isEmpty()) {
        Avisos << lido.avisoCodificacao;
        r.avisos << lido.avisoCodificacao;
    }
    if (!lido) {
        r.tipo = R::Tipo::XmlInvalido;
        r.mensagem = lido.mensagem;
        r.posicao = lido.posicao;
        return r;
    }
    PegaDeclaracaoXml(doc);
    // What the document is, by the NF-e document step: its document element
    // whatever precedes it.
    pugi::xml_node raiz = doc.document_element();
    // An element that only wraps one note's envelope (<dados><nfe><nfeProc>
    // ...): the envelope is what the file holds. Only then is the whole
    // document walked.
    if (!EhNfeProc(raiz)) {
        const DocumentoNfeXml documento = LeDocumentoNfeXml(doc);
        if (documento.notas.size() == 1 && EhNfeProc(documento.notas.front().envelope))
            raiz = documento.notas.front().envelope;
    }
    r.raiz = S(raiz.name());
    if (EhNfeProc(raiz)) return ImportaNfeProc(raiz);
    if (EhProcCancNfe(raiz) || EhEvento(raiz.name()) || MesmoNomeXml(raiz.name(), "evento"))
        return TrataEventoXml(raiz);
    r.tipo = R::Tipo::NaoImportado;
    r.motivo = MesmoNomeXml(raiz.name(), "NFe") ? QStringLiteral("NF-e sem protocolo de autorização")
               : MesmoNomeXml(raiz.name(), "nfeProc") ? QStringLiteral("nfeProc sem NFe")
                                                      : QStringLiteral("documento que não é NF-e autorizada nem evento");
    return r;
}

void ContextoImportacaoXml::PegaDeclaracaoXml(const pugi::xml_document& doc) {
    const pugi::xml_node primeiro = doc.first_child();
    if (primeiro.type() != pugi::node_declaration) return;
    PegaAtributos(primeiro, ListaAtributos);
    if (ListaAtributos.size() > 0) DeclVersionAtualXml = ListaAtributos[0];
    if (ListaAtributos.size() > 1) DeclEncodingAtualXml = ListaAtributos[1];
}

// An nfeProc holding an NFe, wherever the NFe stands among its children.
bool ContextoImportacaoXml::EhNfeProc(const pugi::xml_node& raiz) const {
    return MesmoNomeXml(raiz.name(), "nfeProc") && Filho(raiz, "NFe");
}

bool ContextoImportacaoXml::EhProcCancNfe(const pugi::xml_node& raiz) const {
    return MesmoNomeXml(raiz.name(), "procCancNFe");
}

void ContextoImportacaoXml::LeVersaoXmlNfe(const pugi::xml_node& nfeProc) {
    VersaoInfNfeAtualXml.clear();
    const pugi::xml_attribute versao = nfeProc.attribute("versao");
    if (!versao)
        throw ErroImportacaoXml(
            QStringLiteral("ERRO ROTINA Tdmxmlfb2::LeVersaoXmlNfe: Não foi encontrado o parameetro versao do node ") +
            S(nfeProc.name()));
    VersaoNfeProcAtualXml = S(versao.value());
}

void ContextoImportacaoXml::PegaIdInfNfe(const pugi::xml_node& nfeProc) {
    IdInfNfeAtualXml.clear();
    VersaoInfNfeAtualXml.clear();
    for (pugi::xml_attribute a = Filho(Filho(nfeProc, "NFe"), "infNFe").first_attribute(); a; a = a.next_attribute()) {
        const char* nome = a.name();
        if (IdInfNfeAtualXml.isEmpty() && NomeMaiusculoXml(nome, "ID"))
            IdInfNfeAtualXml = S(a.value()).toUpper();
        // The layout of the note itself; the nfeProc envelope carries a
        // version of its own, which may differ from it.
        else if (VersaoInfNfeAtualXml.isEmpty() && NomeMaiusculoXml(nome, "VERSAO"))
            VersaoInfNfeAtualXml = S(a.value()).trimmed();
    }
}

// ====================================================================== note

ResultadoImportacaoXml ContextoImportacaoXml::ImportaNfeProc(const pugi::xml_node& nfeProc) {
    R r;
    r.raiz = S(nfeProc.name());
    try {
        LeVersaoXmlNfe(nfeProc);
    } catch (const ErroImportacaoXml&) {
        r.tipo = R::Tipo::NaoImportado;
        r.motivo = QStringLiteral("nfeProc sem o atributo versao");
        return r;
    }
    PegaIdInfNfe(nfeProc);
    r.chave = ChaveDoId(IdInfNfeAtualXml);
    QString lote, arquivo;
    if (!IdInfNfeAtualXml.isEmpty() && sink_.NotaGravada(IdInfNfeAtualXml, lote, arquivo)) {
        r.tipo = R::Tipo::Duplicada;
        r.motivo = QStringLiteral("já importada no lote ") + lote + QStringLiteral(", arquivo ") + arquivo;
        LogImportacao << PathCompletoAtualXml + QStringLiteral(": nota ") + IdInfNfeAtualXml + QLatin1Char(' ') + r.motivo;
        return r;
    }
    // The protocol's places start empty: a note without protNFe has none.
    VersaoProtNfeAtualXml.clear();
    IdInfProtAtualXml.clear();
    CStatProtAtualXml.clear();
    ChaveProtAtualXml.clear();
    sink_.MarcaNota();
    try {
        PegaNfeProc(nfeProc);
        try {
            GravaArqXml();
        } catch (const fb::Error& e) {
            // The key is unique in the store: another connection stored it
            // after this note was looked up.
            if (!ValorRepetidoXml(e) || IdInfNfeAtualXml.isEmpty()) throw;
            sink_.DesfazNota();
            r.tipo = R::Tipo::Duplicada;
            r.motivo = QStringLiteral("já importada por outra conexão");
            LogImportacao << PathCompletoAtualXml + QStringLiteral(": nota ") + IdInfNfeAtualXml + QLatin1Char(' ') + r.motivo;
            return r;
        }
        sink_.ConfirmaNota();
    } catch (const std::exception& e) {
        sink_.DesfazNota();
        return Falha(r, QStringLiteral("PegaNfeProc"), e);
    }
    r.tipo = R::Tipo::Nota;
    r.situacao = Situacao(CStatProtAtualXml, !r.chave.isEmpty() && sink_.CancelamentoGravado(r.chave));
    r.avisos = Avisos;
    if (!r.chave.isEmpty()) {
        const int dv = DigitoChaveNfe(r.chave);
        if (dv < 0 || r.chave.size() != 44)
            r.avisos << QStringLiteral("chave de acesso ") + r.chave + QStringLiteral(" não tem 44 algarismos");
        else if (r.chave[43].unicode() - '0' != dv)
            r.avisos << QStringLiteral("chave de acesso ") + r.chave + QStringLiteral(": dígito verificador ") + r.chave[43] +
                            QStringLiteral(", calculado ") + QString::number(dv);
    }
    if (!ChaveProtAtualXml.isEmpty() && ChaveProtAtualXml != r.chave)
        r.avisos << QStringLiteral("Id ") + IdInfNfeAtualXml + QStringLiteral(" difere da chave do protocolo ") +
                        ChaveProtAtualXml;
    ConfirmaSeDevido();
    return r;
}

void ContextoImportacaoXml::PegaNfeProc(const pugi::xml_node& nfeProc) {
    try {
        for (pugi::xml_node f = nfeProc.first_child(); f; f = f.next_sibling()) {
            if (MesmoNomeXml(f.name(), "NFe")) PegaNfe(f);
            else if (MesmoNomeXml(f.name(), "protNFe")) PegaProtNfe(f);
            else if (EhEvento(f.name())) GravaEventoXml(f, ChaveDoId(IdInfNfeAtualXml));
            else GravaNaoPrevisto(QStringLiteral("Tdmxmlfb2::PegaNfeProc::PROTNFE"), f);
        }
    } catch (const std::exception& e) {
        throw ErroLeituraXml::De(QStringLiteral("PegaNfeProc"), e);
    }
}

void ContextoImportacaoXml::PegaNfe(const pugi::xml_node& nfe) {
    try {
        for (pugi::xml_node f = nfe.first_child(); f; f = f.next_sibling()) {
            if (MesmoNomeXml(f.name(), "infNFe")) PegaInfNfe(f);
            else if (MesmoNomeXml(f.name(), "Signature")) continue;
            else if (EhEvento(f.name())) GravaEventoXml(f, ChaveDoId(IdInfNfeAtualXml));
            else GravaNaoPrevisto(QStringLiteral("PegaNfe::"), f);
        }
    } catch (const std::exception& e) {
        throw ErroLeituraXml::De(QStringLiteral("PegaNfe"), e);
    }
}

void ContextoImportacaoXml::PegaProtNfe(const pugi::xml_node& protNFe) {
    try {
        VersaoProtNfeAtualXml = S(protNFe.attribute("versao").value());
        for (pugi::xml_node f = protNFe.first_child(); f; f = f.next_sibling()) {
            if (MesmoNomeXml(f.name(), "infProt")) PegaProtInfProt(f);
            else GravaNaoPrevisto(QStringLiteral("PegaProtNfe::INFPROT"), f);
        }
    } catch (const std::exception& e) {
        throw ErroLeituraXml::De(QStringLiteral("PegaProtNfe"), e);
    }
}

void ContextoImportacaoXml::PegaProtInfProt(const pugi::xml_node& infProt) {
    // Its Id, its status and its key, by the NF-e document step's rule, are
    // kept for the file row; the other texts are not stored.
    const ProtocoloNfeXml p = LeProtocoloNfeXml(infProt);
    IdInfProtAtualXml = p.id;
    if (!p.cStat.isEmpty()) CStatProtAtualXml = p.cStat;
    for (pugi::xml_node f = infProt.first_child(); f; f = f.next_sibling()) {
        if (!EhElementoTexto(f)) GravaNaoPrevisto(QStringLiteral("PegaProtInfProt"), f);
        else if (MesmoNomeXml(f.name(), "chNFe")) ChaveProtAtualXml = p.chave;
    }
    Avisos << p.avisos;
}

void ContextoImportacaoXml::GravaArqXml() {
    const qsizetype barra = std::max(PathCompletoAtualXml.lastIndexOf(QLatin1Char('/')),
                                     PathCompletoAtualXml.lastIndexOf(QLatin1Char('\\')));
    const QString tabela = QLatin1String(TabXml::X000_ARQXML);
    // One list of columns for every note: the store finds the row's
    // statement by the list it is handed, without building its key again.
    static const QStringList colunas{"CODIGONFE", "PATHARQ", "NOMEARQ", "XML_VERSION", "XML_ENCODING",
                                     "NFEPROC_VERSAO", "PROTNFE_VERSAO", "INFPROT_ID", "NFEPROC_XMLNS", "NFE_XMLNS",
                                     "INFNFE_ID", "INFNFE_VERSAO", "CODIGOIMP", "CONTROLE", "CSTAT_PROT"};
    static const std::vector<int> tipos{TipoInteiroXml, TipoTextoXml, TipoTextoXml, TipoTextoXml, TipoTextoXml,
                                        TipoTextoXml, TipoTextoXml, TipoTextoXml, TipoTextoXml, TipoTextoXml,
                                        TipoTextoXml, TipoTextoXml, TipoInteiroXml, TipoInteiroXml, TipoTextoXml};
    QStringList avisos;
    sink_.GravaLinha(tabela, colunas, tipos,
                     {Numero(CodigoNfeAtualXml), Texto(PathCompletoAtualXml.left(barra + 1)),
                      Texto(PathCompletoAtualXml.mid(barra + 1)), Texto(DeclVersionAtualXml), Texto(DeclEncodingAtualXml),
                      Texto(VersaoNfeProcAtualXml), Texto(VersaoProtNfeAtualXml), Texto(IdInfProtAtualXml),
                      fb::Value(QStringLiteral("0")), fb::Value(QStringLiteral("0")), Texto(IdInfNfeAtualXml),
                      Texto(VersaoInfNfeAtualXml), Numero(CodigoImportacaoXml), fb::Value(), Texto(CStatProtAtualXml)},
                     avisos);
    Avisos << avisos;
}

// ==================================================================== events

bool ContextoImportacaoXml::GravaEventoXml(const pugi::xml_node& evento, const QString& chaveNota) {
    const bool cancelamento = MesmoNomeXml(evento.name(), "procCancNFe");
    // The tax authority's answer: the node itself when it is one.
    const char* tagResposta = cancelamento ? "retCancNFe" : "retEvento";
    const pugi::xml_node resposta = MesmoNomeXml(evento.name(), tagResposta) ? evento : Filho(evento, tagResposta);
    QString chave = TextoDe(evento, "chNFe");
    if (chave.isEmpty()) chave = chaveNota;
    const QString tipo = cancelamento ? QStringLiteral("110111") : TextoDe(evento, "tpEvento");
    const QString sequencia = cancelamento ? QStringLiteral("1") : TextoDe(evento, "nSeqEvento");
    QString quando = cancelamento ? QString() : TextoDe(evento, "dhEvento");
    if (quando.isEmpty()) quando = TextoDe(resposta, cancelamento ? "dhRecbto" : "dhRegEvento");
    const fb::Value seq = Inteiro(sequencia);
    if (sink_.EventoGravado(chave, tipo, seq.isNull() ? QString() : sequencia)) return false;
    const QString tabela = QLatin1String(TabXml::X380_EVENTOS);
    QStringList avisos;
    // An event's texts are named as the event's, of the note its key names.
    struct Lugar {
        QString& lugar;
        ~Lugar() { lugar.clear(); }
    } lugar{lugarEvento_};
    lugarEvento_ = QStringLiteral("evento ") + (tipo.isEmpty() ? QStringLiteral("sem tipo") : tipo) +
                   (chave.isEmpty() ? QString() : QStringLiteral(" da nota ") + chave);
    sink_.GravaLinha(tabela,
                     {"CODIGO", "CHAVENFE", "TPEVENTO", "NSEQEVENTO", "DHEVENTO", "CSTAT", "XMOTIVO", "NPROT", "DIR_ARQUIVO",
                      "NOME_ARQUIVO", "CODIGOIMP"},
                     {TipoInteiroXml, TipoTextoXml, TipoTextoXml, TipoInteiroXml, TipoTextoXml, TipoTextoXml, TipoTextoXml,
                      TipoTextoXml, TipoTextoXml, TipoTextoXml, TipoInteiroXml},
                     {Numero(sink_.ProximoCodigo(tabela)), Texto(chave), Texto(tipo), seq, Texto(quando),
                      Texto(resposta ? TextoDe(resposta, "cStat") : QString()),
                      Texto(resposta ? TextoDe(resposta, "xMotivo") : QString()),
                      Texto(resposta ? TextoDe(resposta, "nProt") : QString()), Texto(DiretorioArquivoAtualXml),
                      Texto(NomeArquivoAtualXml), Numero(CodigoImportacaoXml)},
                     avisos);
    Avisos << avisos;
    return true;
}

ResultadoImportacaoXml ContextoImportacaoXml::TrataEventoXml(const pugi::xml_node& raiz) {
    R r;
    r.raiz = S(raiz.name());
    r.chave = TextoDe(raiz, "chNFe");
    sink_.MarcaNota();
    try {
        const bool novo = GravaEventoXml(raiz, QString());
        sink_.ConfirmaNota();
        r.tipo = novo ? R::Tipo::Evento : R::Tipo::EventoDuplicado;
        if (!novo) r.motivo = QStringLiteral("evento já importado");
    } catch (const std::exception& e) {
        sink_.DesfazNota();
        return Falha(r, QStringLiteral("GravaEventoXml"), e);
    }
    r.avisos = Avisos;
    ConfirmaSeDevido();
    return r;
}
