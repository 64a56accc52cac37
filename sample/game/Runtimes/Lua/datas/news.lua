return {en = "All is quiet on the meadow.", ch = "草地上一片宁静。"}
