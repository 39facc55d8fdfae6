#pragma once
// The NF-e import bench's yardstick: the authorised notes read with pugixml
// alone and mapped by hand to the rows the import writes (the same tables,
// the same columns), each value converted once into its column's type and
// bound onto INSERTs prepared once per table through the engine's API, with
// the import's per-note work: the stored-note look-up by access key, one
// savepoint per note, the note code and the block of product codes drawn
// from their generators, the look-up of an accepted cancellation after the
// note, and a commit every so many notes.
//
// It knows only the groups the generated notes hold (ide, emitente, dest, det
// with prod, ICMS00 and IPITrib, total, transp with one volume, cobr,
// infAdic, protNFe); PIS and COFINS are read by neither side. It leaves out
// the batch's hold on the store and the result texts of each note (the
// warnings, the check digit of the key).
#include "common/ComandoCru.h"

#include <pugixml.hpp>

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace trenanfe {

struct Tabela {
    const char* nome;
    std::vector<const char*> colunas;
};

// The import's tables in the order a note writes them, each with the columns
// its rows name.
enum Id { Ide, Emit, Dest, Prod, NaoPrevisto, Icms00, DetIcms, Ipi, IcmsTot, Vol, Transp, Fatura, Duplicata, InfCpl, ArqXml, kTabelas };

inline const std::vector<Tabela>& Tabelas() {
    static const std::vector<Tabela> t = {
        {"X001_IDE",
         {"CODIGONFE", "CodImportacao", "ID", "cUF", "cNF", "natOp", "indPag", "mod", "serie", "nNF", "dEmi", "dSaiEnt",
          "hSaiEnt", "tpNF", "cMunFG", "tpImp", "tpEmis", "cDV", "tpAmb", "finNFe", "procEmi", "verProc"}},
        {"X010_EMIT",
         {"CODIGONFE", "CNPJ", "CPF", "XNOME", "XFANT", "XLGR", "NRO", "XCPL", "XBAIRRO", "CMUN", "XMUN", "UF", "CEP",
          "CPAIS", "XPAIS", "FONE", "IE", "IEST", "IM", "CNAE", "CRT", "EMAIL"}},
        {"X014_DEST",
         {"CODIGONFE", "CNPJ", "CPF", "XNOME", "XFANT", "XLGR", "NRO", "XCPL", "XBAIRRO", "CMUN", "XMUN", "UF", "CEP",
          "CPAIS", "XPAIS", "FONE", "IE", "IEST", "IM", "CNAE", "CRT", "EMAIL"}},
        {"X111_PROD",
         {"CODIGO", "CODIGONFE", "EMIT_CNPJ_CPF", "EMIT_UF", "EMIT_MUNIC", "DATAEMI", "IDDET", "cProd", "nItem", "cEAN",
          "xProd", "NCM", "EXTIPI", "CFOP", "uCom", "qCom", "vUnCom", "vProd", "cEANTrib", "uTrib", "qTrib", "vUnTrib",
          "vFrete", "vSeg", "vDesc", "vOutro", "indTot", "xPed", "nItemPed"}},
        {"X370_NAO_PREVISTOS", {"CODIGONFE", "ONDE", "NODE_NAME", "NODE_TEXT", "CHAVENFE", "DIR_ARQUIVO", "NOME_ARQUIVO"}},
        {"X151_ICMS00", {"CODIGONFE", "IDDET", "orig", "CST", "modBC", "vBC", "pICMS", "vICMS"}},
        {"X150_DET_ICMS",
         {"CODIGONFE", "CODIGOITEM", "IDDET", "CST", "MODBC", "ORIG", "PICMS", "VBC", "VICMS", "MODBCST", "PICMSST",
          "PMVAST", "PREDBCST", "VBCST", "VICMSST", "PREDBC", "MOTDESICMS", "VBCSTRET", "VICMSSTRET", "PBCOP", "UFST",
          "VBCSTDEST", "VICMSSTDEST", "CSOSN", "PCREDSN", "VCREDICMSSN"}},
        {"X180_IPI",
         {"CODIGONFE", "CODIGOITEM", "IDDET", "clEnq", "CNPJProd", "cSelo", "qSelo", "cEnq", "CST", "vBC", "pIPI", "qUnid",
          "vUnid", "VIPI", "IPINT_CST"}},
        {"X301_ICMSTOT",
         {"CODIGONFE", "VBC", "VICMS", "VBCST", "VST", "VPROD", "VFRETE", "VSEG", "VDESC", "VII", "VIPI", "VPIS", "VCOFINS",
          "VOUTRO", "VNF", "VTOTTRIB"}},
        {"X315_TRANSP_VOL", {"CODIGONFE", "qVol", "esp", "marca", "nVol", "pesoL", "pesoB"}},
        {"X312_TRANSP",
         {"CODIGONFE", "MODFRETE", "CNPJ", "CPF", "XNOME", "IE", "XENDER", "XMUN", "UF", "VEIC_PLACA", "VEIC_UF",
          "VEIC_RNTC", "VAGAO", "BALSA"}},
        {"X320_FATURAS", {"CODIGONFE", "nFat", "vOrig", "vDesc", "vLiq"}},
        {"X321_DUPLICATAS", {"CODIGONFE", "nDup", "dVenc", "vDup"}},
        {"X331_INFCPL", {"CODIGONFE", "infCpl"}},
        {"X000_ARQXML",
         {"CODIGONFE", "PATHARQ", "NOMEARQ", "XML_VERSION", "XML_ENCODING", "NFEPROC_VERSAO", "PROTNFE_VERSAO",
          "INFPROT_ID", "NFEPROC_XMLNS", "NFE_XMLNS", "INFNFE_ID", "INFNFE_VERSAO", "CODIGOIMP", "CONTROLE",
          "CSTAT_PROT"}},
    };
    return t;
}

inline bool Iguais(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::toupper((unsigned char)*a) != std::toupper((unsigned char)*b)) return false;
    return *a == *b;
}

// The first element of that name (letter case ignored) below the node.
inline pugi::xml_node Abaixo(pugi::xml_node no, const char* nome) {
    return no.find_node([nome](pugi::xml_node n) { return n.type() == pugi::node_element && Iguais(n.name(), nome); });
}

inline pugi::xml_node Filho(pugi::xml_node no, const char* nome) {
    for (pugi::xml_node f = no.first_child(); f; f = f.next_sibling())
        if (Iguais(f.name(), nome)) return f;
    return {};
}

inline std::string_view Aparado(std::string_view s) {
    while (!s.empty() && std::isspace((unsigned char)s.front())) s.remove_prefix(1);
    while (!s.empty() && std::isspace((unsigned char)s.back())) s.remove_suffix(1);
    return s;
}

inline std::string_view TextoDe(pugi::xml_node no) { return no ? Aparado(no.child_value()) : std::string_view(); }

// The text of an element, bound into the column as its type asks: text as
// it stands, an exact number at the column's scale (rounded half away from
// zero), a floating one, or a date from "yyyy-mm-dd" at the text's start
// (into a DATE, or a text column as mm/dd/yyyy).
// An empty text is a null.
inline void Liga(bench::ComandoCru& c, unsigned i, std::string_view v, bool data = false) {
    if (v.empty()) {
        c.Nulo(i);
        return;
    }
    if (data) {
        if (v.size() < 10 || v[4] != '-' || v[7] != '-') throw std::runtime_error("data inválida: " + std::string(v));
        auto n = [&](size_t p, size_t k) {
            int x = 0;
            std::from_chars(v.data() + p, v.data() + p + k, x);
            return x;
        };
        if (c.EhTexto(i)) {
            // A text column keeps the date as the import writes dates: mm/dd/yyyy.
            const std::string t = std::string(v.substr(5, 2)) + '/' + std::string(v.substr(8, 2)) + '/' +
                                  std::string(v.substr(0, 4));
            c.Texto(i, t);
        } else {
            c.Data(i, n(0, 4), n(5, 2), n(8, 2));
        }
        return;
    }
    if (c.EhTexto(i)) {
        c.Texto(i, v);
        return;
    }
    if (c.Flutuante(i)) {
        c.Duplo(i, std::strtod(std::string(v).c_str(), nullptr));
        return;
    }
    const int casas = -c.Escala(i);
    const bool negativo = v.front() == '-';
    if (negativo) v.remove_prefix(1);
    int64_t x = 0;
    int depois = -1;  // digits after the point, -1 before it
    bool sobe = false;
    for (char ch : v) {
        if (ch == '.') {
            if (depois >= 0) throw std::runtime_error("número inválido: " + std::string(v));
            depois = 0;
            continue;
        }
        if (ch < '0' || ch > '9') throw std::runtime_error("número inválido: " + std::string(v));
        if (depois >= casas) {
            if (depois == casas) sobe = ch >= '5';
            ++depois;
            continue;
        }
        x = x * 10 + (ch - '0');
        if (depois >= 0) ++depois;
    }
    for (int k = depois < 0 ? 0 : depois; k < casas; ++k) x *= 10;
    if (sobe) ++x;
    c.Inteiro(i, negativo ? -x : x);
}

// Binds the columns from colunaInicial on from the group's elements of the
// same names (letter case ignored).
inline void LigaDoGrupo(bench::ComandoCru& c, const Tabela& t, unsigned colunaInicial, pugi::xml_node grupo) {
    for (unsigned i = colunaInicial; i < t.colunas.size(); ++i) Liga(c, i, TextoDe(Abaixo(grupo, t.colunas[i])));
}

class Trena {
public:
    Trena(bench::ConexaoCrua& con, int notasPorConfirmacao) : con_(con), porConfirmacao_(notasPorConfirmacao) {
        auto* att = con.att();
        auto* tra = con.tra();
        for (const Tabela& t : Tabelas()) {
            std::string sql = std::string("INSERT INTO ") + t.nome + " (";
            for (size_t i = 0; i < t.colunas.size(); ++i) sql += std::string(i ? "," : "") + t.colunas[i];
            sql += ") VALUES (?";
            for (size_t i = 1; i < t.colunas.size(); ++i) sql += ",?";
            insere_.push_back(std::make_unique<bench::ComandoCru>(att, tra, sql + ")"));
        }
        gravada_ = std::make_unique<bench::ComandoCru>(
            att, tra, "SELECT FIRST 1 CODIGOIMP, PATHARQ, NOMEARQ FROM X000_ARQXML WHERE INFNFE_ID = ?");
        cancelada_ = std::make_unique<bench::ComandoCru>(
            att, tra,
            "SELECT COUNT(*) FROM X380_EVENTOS WHERE CHAVENFE = ? AND TPEVENTO = '110111'"
            " AND CSTAT IN ( '101', '135', '136', '151', '155' )");
        codigoNota_ = std::make_unique<bench::ComandoCru>(att, tra, "SELECT GEN_ID(GEN_X001_IDE, 1) FROM RDB$DATABASE");
        blocoProd_ = std::make_unique<bench::ComandoCru>(
            att, tra, "SELECT GEN_ID(GEN_X111_PROD, CAST(? AS BIGINT)) FROM RDB$DATABASE");
        salva_ = std::make_unique<bench::ComandoCru>(att, tra, "SAVEPOINT NOTA_XML");
        solta_ = std::make_unique<bench::ComandoCru>(att, tra, "RELEASE SAVEPOINT NOTA_XML");
        // The batch row, with its key from the table's key procedure.
        bench::ComandoCru chave(att, tra, "EXECUTE PROCEDURE PROC_GEN_X000_0_IMPXML");
        lote_ = chave.ExecutaInteiro();
        bench::ComandoCru l(att, tra, "INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO, CONTROLE) VALUES (?, ?, 0)");
        l.Inteiro(0, lote_);
        l.Texto(1, "trena");
        l.Executa();
        Confirma();
    }

    // One file of the folder (which ends in '/').
    void Importa(const std::string& pasta, const std::string& nome) {
        std::ifstream f(pasta + nome, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        pugi::xml_document doc;
        if (!doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_declaration))
            throw std::runtime_error("XML inválido: " + nome);
        pugi::xml_node decl = doc.first_child();
        pugi::xml_node proc = doc.document_element();
        pugi::xml_node inf = Filho(Filho(proc, "NFe"), "infNFe");
        std::string id = inf.attribute("Id").value();
        for (char& ch : id) ch = char(std::toupper((unsigned char)ch));

        gravada_->Texto(0, id);
        if (gravada_->AchaLinha()) return;  // already stored

        salva_->Executa();
        const int64_t nota = codigoNota_->ExecutaInteiro();
        int itens = 0;
        for (pugi::xml_node d = inf.first_child(); d; d = d.next_sibling()) itens += Iguais(d.name(), "det");
        int64_t prod = 0;
        if (itens > 0) {
            blocoProd_->Inteiro(0, itens);
            prod = blocoProd_->ExecutaInteiro() - itens + 1;
        }

        const pugi::xml_node ide = Filho(inf, "ide"), emitente = Filho(inf, "emit");
        const std::string_view dhEmi = TextoDe(Filho(ide, "dhEmi"));
        {
            bench::ComandoCru& c = Comando(Ide);
            c.Inteiro(0, nota);
            c.Inteiro(1, lote_);
            c.Texto(2, id);
            const Tabela& t = Tabelas()[Ide];
            for (unsigned i = 3; i < t.colunas.size(); ++i) {
                if (Iguais(t.colunas[i], "dEmi")) {
                    const std::string_view d = TextoDe(Filho(ide, "dEmi"));
                    Liga(c, i, d.empty() ? dhEmi : d, true);
                } else if (Iguais(t.colunas[i], "dSaiEnt")) {
                    Liga(c, i, TextoDe(Filho(ide, "dSaiEnt")), true);
                } else {
                    Liga(c, i, TextoDe(Filho(ide, t.colunas[i])));
                }
            }
            c.Executa();
        }
        Grupo(Emit, nota, emitente);
        Grupo(Dest, nota, Filho(inf, "dest"));

        const std::string_view cnpjEmit = TextoDe(Filho(emitente, "CNPJ"));
        const pugi::xml_node enderEmit = Filho(emitente, "enderEmit");
        const std::string pastaSemBarra = pasta.substr(0, pasta.size() - 1);
        for (pugi::xml_node det = inf.first_child(); det; det = det.next_sibling()) {
            if (!Iguais(det.name(), "det")) continue;
            const int64_t codigo = prod++;
            const std::string_view nItem = Aparado(det.attribute("nItem").value());
            const pugi::xml_node p = Filho(det, "prod");
            {
                bench::ComandoCru& c = Comando(Prod);
                c.Inteiro(0, codigo);
                c.Inteiro(1, nota);
                Liga(c, 2, cnpjEmit.empty() ? TextoDe(Filho(emitente, "CPF")) : cnpjEmit);
                Liga(c, 3, TextoDe(Filho(enderEmit, "UF")));
                Liga(c, 4, TextoDe(Filho(enderEmit, "xMun")));
                Liga(c, 5, dhEmi, true);
                Liga(c, 6, nItem);
                Liga(c, 7, TextoDe(Filho(p, "cProd")));
                Liga(c, 8, nItem);
                const Tabela& t = Tabelas()[Prod];
                for (unsigned i = 9; i < t.colunas.size(); ++i) Liga(c, i, TextoDe(Filho(p, t.colunas[i])));
                c.Executa();
            }
            const pugi::xml_node imposto = Filho(det, "imposto");
            for (pugi::xml_node g = imposto.first_child(); g; g = g.next_sibling()) {
                if (Iguais(g.name(), "ICMS")) {
                    const pugi::xml_node icms = Filho(g, "ICMS00");
                    if (!icms) throw std::runtime_error("a trena só conhece o ICMS00");
                    bench::ComandoCru& c = Comando(Icms00);
                    c.Inteiro(0, nota);
                    Liga(c, 1, nItem);
                    LigaDoGrupo(c, Tabelas()[Icms00], 2, icms);
                    c.Executa();
                    bench::ComandoCru& d = Comando(DetIcms);
                    d.Inteiro(0, nota);
                    d.Inteiro(1, codigo);
                    Liga(d, 2, nItem);
                    LigaDoGrupo(d, Tabelas()[DetIcms], 3, icms);
                    d.Executa();
                } else if (Iguais(g.name(), "IPI")) {
                    bench::ComandoCru& c = Comando(Ipi);
                    c.Inteiro(0, nota);
                    c.Inteiro(1, codigo);
                    Liga(c, 2, nItem);
                    LigaDoGrupo(c, Tabelas()[Ipi], 3, g);
                    c.Executa();
                } else if (Iguais(g.name(), "PIS") || Iguais(g.name(), "COFINS")) {
                    continue;
                } else {
                    // An element the import has no place for: kept as such.
                    bench::ComandoCru& c = Comando(NaoPrevisto);
                    c.Inteiro(0, nota);
                    c.Texto(1, "PegaDetImpostoNfe");
                    c.Texto(2, g.name());
                    Liga(c, 3, TextoDe(g));
                    c.Texto(4, id);
                    c.Texto(5, pastaSemBarra);
                    c.Texto(6, nome);
                    c.Executa();
                }
            }
        }
        const pugi::xml_node transp = Filho(inf, "transp");
        const pugi::xml_node cobr = Filho(inf, "cobr");
        Grupo(IcmsTot, nota, Filho(Filho(inf, "total"), "ICMSTot"));
        Grupo(Vol, nota, Filho(transp, "vol"));
        {
            bench::ComandoCru& c = Comando(Transp);
            c.Inteiro(0, nota);
            Liga(c, 1, TextoDe(Filho(transp, "modFrete")));
            LigaDoGrupo(c, Tabelas()[Transp], 2, Filho(transp, "transporta"));
            c.Executa();
        }
        Grupo(Fatura, nota, Filho(cobr, "fat"));
        {
            const pugi::xml_node dup = Filho(cobr, "dup");
            bench::ComandoCru& c = Comando(Duplicata);
            c.Inteiro(0, nota);
            Liga(c, 1, TextoDe(Filho(dup, "nDup")));
            Liga(c, 2, TextoDe(Filho(dup, "dVenc")), true);
            Liga(c, 3, TextoDe(Filho(dup, "vDup")));
            c.Executa();
        }
        Grupo(InfCpl, nota, Filho(inf, "infAdic"));
        {
            const pugi::xml_node prot = Filho(proc, "protNFe");
            const pugi::xml_node infProt = Filho(prot, "infProt");
            bench::ComandoCru& c = Comando(ArqXml);
            c.Inteiro(0, nota);
            c.Texto(1, pasta);
            c.Texto(2, nome);
            // The declaration's attributes as the import keeps them: "name=value".
            pugi::xml_attribute a = decl.type() == pugi::node_declaration ? decl.first_attribute() : pugi::xml_attribute();
            Liga(c, 3, a ? std::string(a.name()) + "=" + a.value() : std::string());
            a = a ? a.next_attribute() : a;
            Liga(c, 4, a ? std::string(a.name()) + "=" + a.value() : std::string());
            Liga(c, 5, Aparado(proc.attribute("versao").value()));
            Liga(c, 6, Aparado(prot.attribute("versao").value()));
            Liga(c, 7, Aparado(infProt.attribute("Id").value()));
            c.Texto(8, "0");
            c.Texto(9, "0");
            c.Texto(10, id);
            Liga(c, 11, Aparado(inf.attribute("versao").value()));
            c.Inteiro(12, lote_);
            c.Nulo(13);
            Liga(c, 14, TextoDe(Filho(infProt, "cStat")));
            c.Executa();
        }
        solta_->Executa();

        // After the note: whether an accepted cancellation of its key is stored.
        if (id.size() > 3) {
            cancelada_->Texto(0, std::string_view(id).substr(3));
            canceladas_ += cancelada_->ExecutaInteiro();
        }
        if (++semConfirmar_ >= porConfirmacao_) Confirma();
    }

    void Confirma() {
        bench::ComandoCru::Estado st;
        con_.tra()->commitRetaining(&st);
        semConfirmar_ = 0;
    }

    int64_t Canceladas() const { return canceladas_; }

private:
    bench::ComandoCru& Comando(Id t) { return *insere_[size_t(t)]; }
    // A row of a table whose columns after the note code are the group's
    // elements of the same names.
    void Grupo(Id t, int64_t nota, pugi::xml_node grupo) {
        bench::ComandoCru& c = Comando(t);
        c.Inteiro(0, nota);
        LigaDoGrupo(c, Tabelas()[t], 1, grupo);
        c.Executa();
    }

    bench::ConexaoCrua& con_;
    int porConfirmacao_;
    int semConfirmar_ = 0;
    int64_t lote_ = 0;
    int64_t canceladas_ = 0;
    std::vector<std::unique_ptr<bench::ComandoCru>> insere_;
    std::unique_ptr<bench::ComandoCru> gravada_, cancelada_, codigoNota_, blocoProd_, salva_, solta_;
};

// What a store holds of one table's rows: how many, and a sum of their
// hashes over every column, so that two stores can be compared.
struct Retrato {
    int64_t linhas = 0, soma = 0;
    bool operator==(const Retrato&) const = default;
};

inline Retrato RetratoDe(bench::ConexaoCrua& con, const Tabela& t) {
    std::string linha;
    for (size_t i = 0; i < t.colunas.size(); ++i)
        linha += std::string(i ? " || '|' || " : "") + "COALESCE(CAST(" + t.colunas[i] + " AS VARCHAR(400)), '~')";
    bench::ComandoCru conta(con.att(), con.tra(), std::string("SELECT COUNT(*) FROM ") + t.nome);
    bench::ComandoCru soma(con.att(), con.tra(),
                           std::string("SELECT COALESCE(SUM(MOD(HASH(") + linha + "), 1000000007)), 0) FROM " + t.nome);
    return {conta.ExecutaInteiro(), soma.ExecutaInteiro()};
}

}  // namespace trenanfe
